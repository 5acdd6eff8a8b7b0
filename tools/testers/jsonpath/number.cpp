#include "tools/testers/jsonpath/number.h"

#include <charconv>
#include <limits>

namespace quillbarn::jsonpath {

double numberValue(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc::result_out_of_range) return value;
  // Out of range: too small when the exponent is negative or the number has no integer digits
  // other than 0; too large otherwise.
  const bool negative = text.starts_with('-');
  const std::size_t exponent = text.find_first_of("eE");
  const bool tiny = exponent != std::string_view::npos
                        ? text.substr(exponent + 1).starts_with('-')
                        : text.substr(negative ? 1 : 0).starts_with('0');
  const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  return negative ? -magnitude : magnitude;
}

}  // namespace quillbarn::jsonpath
