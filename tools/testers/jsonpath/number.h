#pragma once

#include <string_view>

namespace quillbarn::jsonpath {

// The double nearest to a JSON number's text; beyond the double range, infinity or zero with
// the number's sign.
double numberValue(std::string_view jsonNumberText);

}  // namespace quillbarn::jsonpath
