#pragma once

// "XPath 测试": evaluates an XPath 1.0 expression over an XML document.

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// Writes one line per node that `expression` selects in the XML text, in document order: the
// node's text content, or "[object Element]" and the like when that is empty; "无匹配结果" when
// nothing is selected. Both texts are trimmed first. Returns the tool's message on failure,
// having written nothing.
Expected<> queryXPath(std::string_view xmlText, std::string_view expression, TextSink& out);

}  // namespace quillbarn
