#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_toml {

// The reason of a TOML reader error ("Error while parsing key-value pair: expected '=', saw
// 'x'") in the interface's words ("应为 '='，却是 'x'"); a reason without a translation is given
// as the reader wrote it.
std::string describeTomlError(std::string_view description);

}  // namespace quillbarn::json_toml
