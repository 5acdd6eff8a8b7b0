/*
 * Matches the text left to right with one shared index, which must end at the text's size for a
 * match.
 */
#include "core/text/decimal_number.h"

namespace quillbarn {

bool isDecimalNumber(std::string_view text, DecimalForm form) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  const bool json = form == DecimalForm::kJson;
  bool whole = true;
  if (json && i < text.size() && text[i] == '0') {
    ++i;  // a leading 0 stands alone: a digit after it is left over and fails the match
  } else {
    whole = digits();
  }
  if (i < text.size() && text[i] == '.') {
    if (!whole && json) return false;
    ++i;
    // A point needs a digit after it in both forms: "5." fails, while ".5" passes as kHtmlFloat
    // only.
    if (!digits()) return false;
  } else if (!whole) {
    // Reached by "", "-" and "e5", which have neither digits nor a point.
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

}  // namespace quillbarn
