#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/json/json.h"

namespace quillbarn::json_yaml {

// Reads one YAML 1.2 document into JSON, on libfyaml's parser, which reads the whole YAML test
// suite as YAML 1.2 says. Plain scalars are resolved like this: "null", "~" and the empty text are
// null, exactly "true" and "false" are booleans, numeric text is a number of the same exact value
// (an infinite one is null), anything else is a string. Quoted and block scalars, and scalars
// tagged !!str or "!", are strings. Keys are their scalar text; a plain "<<" key merges the
// mapping, or the sequence of mappings, that is its value (explicit keys win, earlier sources
// win over later ones), while a quoted one is an ordinary key. Aliases are expanded within a
// bound, so that a small text cannot expand into a huge one. A stream without a document gives {};
// a second document is an error. Fails with why the text is not a YAML document that JSON can
// hold, after its line and column (columns in UTF-16 code units, as the page counts them):
// "第 2 行第 1 列：流式序列缺少右方括号 ]".
Expected<json::Document> readYaml(std::string_view text);

}  // namespace quillbarn::json_yaml
