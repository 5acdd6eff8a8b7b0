#pragma once

#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// What a plain YAML scalar means when read as a number. Numeric text is, after trimming white
// space: a decimal literal with an optional sign ("5.", ".5" and an exponent allowed), an
// optionally signed "Infinity", or an unsigned 0x / 0o / 0b integer.
enum class NumericKind {
  kNotNumeric,
  kFinite,    // `json` holds the same exact value as an RFC 8259 number
  kInfinite,  // "Infinity", "+Infinity", "-Infinity"
  kTooLong,   // a 0x / 0o / 0b integer too long to turn into decimal digits
};

struct Numeric {
  NumericKind kind = NumericKind::kNotNumeric;
  // Points into the text when it already is JSON number syntax, otherwise into the scratch
  // string passed to readNumeric.
  std::string_view json;
};

// Longest 0x / 0o / 0b integer turned into decimal, in bits: the conversion takes time that
// grows with the square of the length.
inline constexpr std::size_t kMaxPrefixedIntegerBits = 400000;

Numeric readNumeric(std::string_view text, std::string& scratch);

}  // namespace quillbarn::json_yaml
