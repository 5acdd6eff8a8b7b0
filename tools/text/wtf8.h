#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillbarn {

struct CodePoint {
  std::uint32_t value;
  std::size_t length;  // bytes taken from the text
};

// The code point that starts at byte `at` of WTF-8 text (a lone surrogate is one code point).
// A byte that starts no well-formed sequence, as a file given to quillbarn-cli may hold, is taken
// alone as U+FFFD. Inline: the statistics call it for every character beyond ASCII.
inline CodePoint codePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  std::uint32_t value;
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0xFFFD, 1};
  }
  if (byte(1) < low || byte(1) > high) return {0xFFFD, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0xFFFD, 1};
    value = (value << 6) | (byte(i) & 0x3F);
  }
  return {value, length};
}

// WTF-8 text as UTF-16 code units, a lone surrogate kept as its unit.
std::u16string wtf8ToUtf16(std::string_view text);

// UTF-16 code units as WTF-8, a lone surrogate kept in its three-byte form.
std::string utf16ToWtf8(std::u16string_view units);

}  // namespace quillbarn
