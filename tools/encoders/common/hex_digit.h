#pragma once

#include <array>
#include <cstdint>

namespace quillbarn {

// Per byte, its value as a hex digit (either case), or kNotHexDigit.
inline constexpr std::uint8_t kNotHexDigit = 0xFF;
inline constexpr std::array<std::uint8_t, 256> kHexDigitValue = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotHexDigit);
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 6; ++i) {
    table['a' + i] = table['A' + i] = static_cast<std::uint8_t>(10 + i);
  }
  return table;
}();

// The value of `c` as a hex digit, or -1.
inline int hexDigitValue(char c) {
  const std::uint8_t value = kHexDigitValue[static_cast<unsigned char>(c)];
  return value == kNotHexDigit ? -1 : value;
}

}  // namespace quillbarn
