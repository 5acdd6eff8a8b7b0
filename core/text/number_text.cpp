/*
 * Takes a double's shortest round-trip digits and exponent from to_chars, then lays them out again
 * as a whole number, a decimal fraction or exponent form, depending on the exponent.
 */
#include "core/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quillbarn {

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";

  // The shortest round-trip digits come from to_chars in scientific form: "d.ddde±x".
  std::array<char, 32> buffer{};
  // to_chars adds no terminator; the zeros left in the buffer are what stop atoi after the
  // exponent.
  const std::to_chars_result written = std::to_chars(
      buffer.data(), buffer.data() + buffer.size(), std::abs(value), std::chars_format::scientific);
  const std::string_view scientific(buffer.data(),
                                    static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t e = scientific.find('e');
  std::string digits(1, scientific[0]);
  // A lone digit, as in "5e-07", has no point, so 'e' sits at index 1.
  if (e > 1) digits += scientific.substr(2, e - 2);
  const int k = static_cast<int>(digits.size());
  // The value is 0.d1…dk × 10^n.
  const int n = std::atoi(scientific.data() + e + 1) + 1;

  std::string text = value < 0 ? "-" : "";
  if (k <= n && n <= 21) {
    text += digits;
    text.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    text += digits.substr(0, static_cast<std::size_t>(n));
    text += '.';
    text += digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    text += "0.";
    // For 0.000015, digits are "15" and n is -4, giving four zeros.
    text.append(static_cast<std::size_t>(-n), '0');
    text += digits;
  } else {
    text += digits[0];
    if (k > 1) {
      text += '.';
      text += digits.substr(1);
    }
    // One digit precedes the point, so the exponent is n - 1: 1.5e-7 has n = -6.
    text += n - 1 >= 0 ? "e+" : "e-";
    text += std::to_string(std::abs(n - 1));
  }
  return text;
}

}  // namespace quillbarn
