#pragma once

// "JSONPath 测试": runs an RFC 9535 query over a JSON document.

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// Writes what `expression` selects in `jsonText`: the value a singular query reaches, or the
// nodes of any other query as a JSON array, indented by two spaces; "无匹配" when nothing is
// found. Both texts are trimmed first; an expression without a leading "$" is read as if "$."
// (or "$" before "." and "[") stood before it. Returns the tool's message on failure, having
// written nothing.
Expected<> queryJsonPath(std::string_view jsonText, std::string_view expression, TextSink& out);

}  // namespace quillbarn
