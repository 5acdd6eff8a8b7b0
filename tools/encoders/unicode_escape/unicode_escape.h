#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "Unicode 转义", 转义: every UTF-16 code unit of the text as "\u" and four lower-case hex digits
// (a character above U+FFFF as its two surrogates). Never fails.
Expected<> escapeUnicode(std::string_view input, TextSink& out);

// "Unicode 转义", 反转义: each "\u" with four hex digits becomes that code unit, two in a row
// that make a surrogate pair become its character; everything else stays. Never fails; a
// lone surrogate it makes stays in the WTF-8 result.
Expected<> unescapeUnicode(std::string_view input, TextSink& out);

}  // namespace quillbarn
