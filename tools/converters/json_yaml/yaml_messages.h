#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// libfyaml's description of a syntax error in the user's language: the common ones in Chinese,
// any other in libfyaml's own words.
//   "flow sequence without a closing bracket" -> "流式序列缺少右方括号 ]"
std::string describeParserError(std::string_view message);

}  // namespace quillbarn::json_yaml
