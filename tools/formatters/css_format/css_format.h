#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "CSS 格式化": spreads a style sheet over lines, one declaration per line, nested blocks one
// level deeper each, a comment at the end of a declaration's line kept on it and one empty line
// kept where the text had some between statements (formatCss), or writes it compactly without
// comments (minifyCss). Strings, comments and unquoted url(…) pass through untouched; selectors
// keep their colons as written; an empty custom property keeps its space ("--x: ;").
// Return the tool's message on failure.
Expected<> formatCss(std::string_view input, TextSink& out);
Expected<> minifyCss(std::string_view input, TextSink& out);

}  // namespace quillbarn
