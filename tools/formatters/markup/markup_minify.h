#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// Minify of "XML 格式化" and "HTML 格式化": removes the white space that stands alone between
// two tags; text, comments and (in HTML) the content of script, style, textarea and pre stay as
// they are. The XML text is not checked. Return the tool's message on failure.
Expected<> minifyXml(std::string_view input, TextSink& out);
Expected<> minifyHtml(std::string_view input, TextSink& out);

}  // namespace quillbarn
