#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "XML 格式化", Format: checks that the text is well-formed XML with namespaces and writes it
// again in normal form (double-quoted attributes, escapes, short empty elements), nested elements
// indented by two spaces per level wherever only white space stood between tags. Text and mixed
// content are written as they were read. Returns the tool's message on failure.
Expected<> formatXml(std::string_view input, TextSink& out);

// Minify: removes the white space that stands alone between two tags, without checking the
// text. Returns the tool's message on failure.
Expected<> minifyXml(std::string_view input, TextSink& out);

}  // namespace quillbarn
