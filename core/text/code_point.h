#pragma once

// One code point to its UTF-8 bytes and back. Text is held as WTF-8, so a lone surrogate is a
// code point like any other here: it has the three-byte form its value gives.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillbarn {

constexpr bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Writes `c` (at most U+10FFFF) to `out`, which has room for four bytes; returns the number of
// bytes written.
inline std::size_t encodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

inline void appendUtf8(char32_t c, std::string& out) {
  char bytes[4];
  out.append(bytes, encodeUtf8(c, bytes));
}

struct CodePoint {
  std::uint32_t value;
  std::size_t length;  // bytes taken from the text

  // Whether the bytes started no well-formed sequence (a U+FFFD of the text takes three).
  constexpr bool illFormed() const { return value == 0xFFFD && length == 1; }
};

// The code point that starts at byte `at` of WTF-8 text. A byte that starts no well-formed
// sequence, as a file given to quillbarn-cli may hold, is taken alone as U+FFFD. Inline: the
// text statistics call it for every character beyond ASCII.
inline CodePoint codePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  std::uint32_t value;
  // The allowed range of the second byte depends on the lead (RFC 3629, section 4); ED may go
  // up to BF, into the surrogates.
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

}  // namespace quillbarn
