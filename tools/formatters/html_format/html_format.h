#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "HTML 格式化", Format: puts each tag of an element that holds only tags (and white space
// between them) on a line of its own, indented by two spaces per level. Text, mixed content and
// the content of script, style, textarea and pre are written as they were. Returns the tool's
// message on failure.
Expected<> formatHtml(std::string_view input, TextSink& out);

// Minify: removes the white space that stands alone between two tags; text, comments and the
// content of script, style, textarea and pre stay as they are. Returns the tool's message on
// failure.
Expected<> minifyHtml(std::string_view input, TextSink& out);

}  // namespace quillbarn
