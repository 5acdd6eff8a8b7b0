#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// The value of a single-quoted YAML scalar whose text between the quotes is `raw`: "''" is one
// "'", and line breaks fold as YAML 1.2 says (white space around a break goes, one break becomes
// a space, each further break a line feed). The parser's own value is wrong for runs of "''"
// ('a''''b' would lose text), so single-quoted scalars are read here. Writes into `out`.
void readSingleQuoted(std::string_view raw, std::string& out);

}  // namespace quillbarn::json_yaml
