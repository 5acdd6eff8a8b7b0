#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "HTML 格式化", Format: puts each tag that meets a block (and the block's own tags) on a line of
// its own where the white space there cannot show, indented by two spaces per level, and never
// adds or removes white space that shows. Text, runs of inline content, elements that hold text
// and the content of script, style, textarea, pre and the like are written as they were.
// Returns the tool's message on failure.
Expected<> formatHtml(std::string_view input, TextSink& out);

// Minify: removes the white space between two tags where it cannot show and makes one space of
// it elsewhere; text, comments and the content of script, style, textarea, pre and the like stay
// as they are. Returns the tool's message on failure.
Expected<> minifyHtml(std::string_view input, TextSink& out);

}  // namespace quillbarn
