/*
 * Gives a plain scalar its type: the fixed words are compared first, then readNumeric decides
 * between number and string. The words must match exactly, without trimming or case folding, so
 * "True" is a string, while " 5 " is still a number.
 */
#include "tools/converters/json_yaml/plain_scalar.h"

#include "tools/converters/json_yaml/numeric_text.h"

namespace quillbarn::json_yaml {

PlainValue resolvePlain(std::string_view text, std::string& scratch) {
  if (text.empty() || text == "null" || text == "~") return {PlainKind::kNull, {}};
  if (text == "true") return {PlainKind::kTrue, {}};
  if (text == "false") return {PlainKind::kFalse, {}};
  const Numeric numeric = readNumeric(text, scratch);
  switch (numeric.kind) {
    case NumericKind::kNotNumeric:
      return {PlainKind::kString, {}};
    case NumericKind::kFinite:
      return {PlainKind::kNumber, numeric.json};
    case NumericKind::kInfinite:
      // JSON has no way to write infinity.
      return {PlainKind::kNull, {}};
    case NumericKind::kTooLong:
      return {PlainKind::kNumberTooLong, {}};
  }
  return {PlainKind::kString, {}};
}

}  // namespace quillbarn::json_yaml
