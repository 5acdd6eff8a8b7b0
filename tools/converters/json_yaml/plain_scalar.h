#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

enum class PlainKind { kNull, kTrue, kFalse, kNumber, kString, kNumberTooLong };

struct PlainValue {
  PlainKind kind;
  std::string_view number;  // for kNumber: exact JSON number text (in the scalar or the scratch)
};

// The value of an untagged plain YAML scalar: "null", "~" and the empty text are null; exactly
// "true" and "false" are booleans; numeric text is a number (an infinite one is null); anything
// else is the text itself.
PlainValue resolvePlain(std::string_view text, std::string& scratch);

}  // namespace quillbarn::json_yaml
