/*
 * Finds where the number at the start of a text ends and converts just that stretch with
 * from_chars. One index moves over sign, mantissa and exponent, and passes an exponent mark only
 * when a digit follows it. If from_chars reports a value out of range, overflows works out from
 * the digits alone whether the result is a failure or zero.
 */
#include "tools/converters/decimal_prefix.h"

#include <charconv>
#include <cstdint>

namespace quillbarn {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// Whether a number that from_chars found out of range is too large rather than too small: its
// first significant digit stands at a positive power of ten.
bool overflows(std::string_view mantissa, std::string_view exponent) {
  std::int64_t power = 0;
  bool fraction = false;
  for (const char c : mantissa) {
    if (c == '.') {
      fraction = true;
    } else if (c != '0') {
      break;
    } else if (fraction) {
      --power;
    }
  }
  // Here the scan stopped before any point, so the integer digits from the first non-zero one give
  // the power: "0120.5" has 3. For "0.001" the zeros counted above have already given -2.
  if (!fraction) {
    const std::size_t point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const std::size_t first = integer.find_first_not_of('0');
    if (first != std::string_view::npos) power = static_cast<std::int64_t>(integer.size() - first);
  }
  std::int64_t exponentValue = 0;
  const bool negative = exponent.find('-') != std::string_view::npos;
  for (const char c : exponent) {
    // Once the value reaches 1000000 further digits are ignored, so a long exponent cannot
    // overflow the integer.
    if (isDigit(c) && exponentValue < 1000000) exponentValue = exponentValue * 10 + (c - '0');
  }
  return power + (negative ? -exponentValue : exponentValue) > 0;
}

}  // namespace

std::optional<double> readDecimalPrefix(std::string_view text, std::string_view* prefix) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t mantissaBegin = at;
  at = skipDigits(text, at);
  const bool integerDigits = at > mantissaBegin;
  bool fractionDigits = false;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionEnd = skipDigits(text, at + 1);
    fractionDigits = fractionEnd > at + 1;
    // A point with no digit on either side is not consumed, but "12." is taken whole, point
    // included.
    if (integerDigits || fractionDigits) at = fractionEnd;
  }
  if (!integerDigits && !fractionDigits) return std::nullopt;
  const std::size_t mantissaEnd = at;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponentAt = at + 1;
    if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
      ++exponentAt;
    }
    const std::size_t exponentEnd = skipDigits(text, exponentAt);
    if (exponentEnd > exponentAt) at = exponentEnd;
  }

  const std::string_view number = text.substr(0, at);
  if (prefix != nullptr) *prefix = number;
  const bool negative = number.front() == '-';
  // from_chars accepts no leading plus, so the sign is cut off here and applied to the result at
  // the end.
  const std::string_view unsignedNumber = number.substr(mantissaBegin);
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(unsignedNumber.data(), unsignedNumber.data() + unsignedNumber.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    if (overflows(text.substr(mantissaBegin, mantissaEnd - mantissaBegin),
                  text.substr(mantissaEnd, at - mantissaEnd))) {
      return std::nullopt;
    }
    value = 0;
  }
  return negative ? -value : value;
}

}  // namespace quillbarn
