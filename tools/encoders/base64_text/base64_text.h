#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "Base64 编解码", 编码: the UTF-8 bytes of the text in Base64. A text holding a lone surrogate
// has no UTF-8 form: "编码失败".
Expected<> encodeBase64Text(std::string_view input, TextSink& out);

// "Base64 编解码", 解码: forgiving Base64 to bytes, the bytes as strict UTF-8 text.
Expected<> decodeBase64Text(std::string_view input, TextSink& out);

}  // namespace quillbarn
