#pragma once

#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// The minify of "XML 格式化" and "HTML 格式化": writes `text` without the white space that stands
// alone between two tags. In HTML (`html`) only white space that cannot show goes (HtmlFlow);
// elsewhere a run of it becomes one space. Text, comments and (in HTML) the content of script,
// style, textarea, pre and the like stay as they are. Never fails: the text is not checked.
void minifyMarkup(std::string_view text, bool html, TextSink& out);

}  // namespace quillbarn
