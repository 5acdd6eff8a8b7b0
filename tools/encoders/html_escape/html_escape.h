#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "HTML 编解码", 编码: writes "&", "<", ">" and the no-break space as "&amp;", "&lt;", "&gt;" and
// "&nbsp;"; every other character stays. Never fails.
Expected<> encodeHtml(std::string_view input, TextSink& out);

// "HTML 编解码", 解码: the text a textarea holding `input` as its markup would have: character
// references decoded by the HTML standard's rules, markup left as it is, NUL turned into
// U+FFFD and line breaks into line feeds. Never fails.
Expected<> decodeHtml(std::string_view input, TextSink& out);

}  // namespace quillbarn
