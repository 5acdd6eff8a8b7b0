#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// The UTF-8 bytes of the text as Base64; "编码失败" when the text holds a lone surrogate.
Expected<> encodeTextBase64(std::string_view text, TextSink& out);

// The text whose UTF-8 bytes the Base64 stands for; "解码失败" when it is not Base64 or the bytes
// are not strict UTF-8.
Expected<> decodeTextBase64(std::string_view base64, TextSink& out);

}  // namespace quillbarn
