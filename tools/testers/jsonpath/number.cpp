#include "tools/testers/jsonpath/number.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace quillbarn::jsonpath {
namespace {

// The value of a number written with at most 15 digits and no exponent, such as a price: its
// digits and the power of ten below them are both exact doubles, so one division rounds to the
// nearest double just as a full conversion does. Other numbers are left to that conversion.
std::optional<double> shortDecimalValue(std::string_view text) {
  constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int kMaxDigits = 15;
  const bool negative = text.starts_with('-');
  std::uint64_t digits = 0;
  int digitCount = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  for (const char c : text.substr(negative ? 1 : 0)) {
    if (c >= '0' && c <= '9') {
      if (++digitCount > kMaxDigits) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      fractionDigits += inFraction ? 1 : 0;
    } else if (c == '.') {
      inFraction = true;
    } else {
      return std::nullopt;
    }
  }
  const double value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
  return negative ? -value : value;
}

}  // namespace

double numberValue(std::string_view text) {
  if (const std::optional<double> value = shortDecimalValue(text)) return *value;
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
