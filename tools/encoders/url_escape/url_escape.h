#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "URL 编解码", 编码: percent-encodes a URL component. Letters, digits and - _ . ! ~ * ' ( )
// stay; every other character is written as its UTF-8 bytes, each as "%" and two upper-case
// hex digits. A text holding a lone surrogate has no UTF-8 form: "编码失败".
Expected<> encodeUrl(std::string_view input, TextSink& out);

// "URL 编解码", 解码: replaces every "%XX" escape by its byte; escaped bytes from 0x80 up must
// form well-formed UTF-8 sequences. "+" stays "+". A stray "%" or ill-formed UTF-8 fails.
Expected<> decodeUrl(std::string_view input, TextSink& out);

}  // namespace quillbarn
