/*
 * Recognises numeric text and rewrites it as JSON number text, working on digits throughout so no
 * floating-point rounding occurs. readNumeric trims the text, returns JSON syntax untouched, then
 * tries infinity, and hands the rest to the prefixed or the decimal reader. Both build their
 * result in the caller's scratch string, so a result may be overwritten by the next call that uses
 * the same string, and the input must not point into it.
 */
#include "tools/converters/json_yaml/numeric_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text/decimal_number.h"
#include "core/text/whitespace.h"

namespace quillbarn::json_yaml {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns the start unchanged when no digit is there, which callers use to detect an empty part.
std::size_t skipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// Trimming is needed only when the text starts or ends with something other than printable
// ASCII; plain YAML scalars almost never do, so the common case costs two comparisons.
std::string_view trimmed(std::string_view text) {
  // Bytes of non-ASCII characters fail this test whether char is signed or not, so such text takes
  // the full trim.
  const auto printable = [](char c) { return c > ' ' && c < 0x7F; };
  if (!text.empty() && printable(text.front()) && printable(text.back())) return text;
  return trimWhitespace(text);
}

int digitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than every base used here, so one comparison with the base rejects both foreign
  // characters and digits that are too high.
  return 99;
}

// Exact decimal digits of an unsigned integer written in base 2, 8 or 16 (no prefix).
void appendDecimal(std::string_view digits, int bitsPerDigit, std::string& out) {
  constexpr std::uint32_t kLimbBase = 1000000000;  // nine decimal digits per limb
  std::vector<std::uint32_t> limbs;                // least significant first
  // A chunk is 30 binary, 10 octal or 7 hex digits. With limbs below 10^9 and a multiplier of at
  // most 2^30, each product plus carry fits in 64 bits.
  const std::size_t digitsPerChunk = static_cast<std::size_t>(30 / bitsPerDigit);
  for (std::size_t at = 0; at < digits.size();) {
    const std::size_t count = std::min(digitsPerChunk, digits.size() - at);
    std::uint64_t chunk = 0;
    for (std::size_t i = 0; i < count; ++i) {
      chunk = (chunk << bitsPerDigit) | static_cast<std::uint64_t>(digitValue(digits[at + i]));
    }
    at += count;
    // The last chunk may be shorter, so the multiplier follows its real length. For 3B9ACA07, the
    // first seven digits give 62500000; the final 7 then makes 62500000 * 16 + 7 = 1000000007,
    // stored as limb 7 with carry 1.
    const std::uint64_t multiplier = std::uint64_t{1} << (bitsPerDigit * count);
    std::uint64_t carry = chunk;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = limb * multiplier + carry;
      limb = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      limbs.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
      carry /= kLimbBase;
    }
  }
  // A zero value never produces a carry, so no limb exists and the digit must be written here.
  if (limbs.empty()) {
    out += '0';
    return;
  }
  out += std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    // Lower limbs need their leading zeros back: limbs 1 and 7 must read 1000000007, not 17.
    out.append(9 - part.size(), '0');
    out += part;
  }
}

Numeric readPrefixed(std::string_view text, std::string& scratch) {
  // Setting this bit lowers an ASCII letter, so 0X, 0O and 0B work too. The caller ensures there
  // is a second character.
  const char prefix = static_cast<char>(text[1] | 0x20);
  const int bitsPerDigit = prefix == 'x' ? 4 : prefix == 'o' ? 3 : prefix == 'b' ? 1 : 0;
  if (bitsPerDigit == 0 || text.size() < 3) return {};
  const int base = 1 << bitsPerDigit;
  std::string_view digits = text.substr(2);
  for (const char c : digits) {
    if (digitValue(c) >= base) return {};
  }
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Leading zeros are already gone and do not count. The length is measured in whole digits, so
  // 100000 hex digits still pass.
  if (digits.size() * static_cast<std::size_t>(bitsPerDigit) > kMaxPrefixedIntegerBits) {
    return {NumericKind::kTooLong, {}};
  }
  scratch.clear();
  appendDecimal(digits, bitsPerDigit, scratch);
  return {NumericKind::kFinite, scratch};
}

// A decimal literal that is not JSON syntax: "+5", "05", ".5", "5.", "-.5e3". Rewritten with
// the same digits, so the value stays exact.
Numeric readDecimal(std::string_view text, std::string& scratch) {
  std::size_t at = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '+' || text[0] == '-') ++at;
  const std::size_t integerBegin = at;
  at = skipDigits(text, at);
  std::string_view integer = text.substr(integerBegin, at - integerBegin);
  std::string_view fraction;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionBegin = ++at;
    at = skipDigits(text, at);
    fraction = text.substr(fractionBegin, at - fractionBegin);
  }
  // Refuses a lone sign or point, and an exponent with nothing before it.
  if (integer.empty() && fraction.empty()) return {};
  std::string_view exponent;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const std::size_t exponentBegin = at++;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t digitsBegin = at;
    at = skipDigits(text, at);
    if (at == digitsBegin) return {};
    exponent = text.substr(exponentBegin);
  }
  if (at != text.size()) return {};

  while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
  // JSON wants no plus sign, no leading zeros, a digit before the point and digits after it:
  // "+05." becomes "5" and "-.5e3" becomes "-0.5e3".
  scratch.clear();
  if (negative) scratch += '-';
  scratch += integer.empty() ? std::string_view("0") : integer;
  if (!fraction.empty()) {
    scratch += '.';
    scratch += fraction;
  }
  scratch += exponent;
  return {NumericKind::kFinite, scratch};
}

}  // namespace

Numeric readNumeric(std::string_view text, std::string& scratch) {
  const std::string_view number = trimmed(text);
  if (number.empty()) return {};
  const char first = number[0];
  // Turns away most words cheaply; "I" stays in for an unsigned Infinity.
  if (!isDigit(first) && first != '-' && first != '+' && first != '.' && first != 'I') return {};
  if (isJsonNumber(number)) return {NumericKind::kFinite, number};
  const std::string_view unsignedPart =
      number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
  if (unsignedPart == "Infinity") return {NumericKind::kInfinite, {}};
  // A sign in front keeps text out of this branch, so "-0x10" reaches the decimal reader, which
  // stops at the x and refuses it.
  if (number.size() > 2 && number[0] == '0' && !isDigit(number[1]) && number[1] != '.' &&
      number[1] != 'e' && number[1] != 'E') {
    return readPrefixed(number, scratch);
  }
  return readDecimal(number, scratch);
}

}  // namespace quillbarn::json_yaml
