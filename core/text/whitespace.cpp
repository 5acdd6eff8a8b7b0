/*
 * Matches white space directly on UTF-8 bytes, without decoding. Trimming walks forward with the
 * matcher, then backward by trying the same matcher at each possible start of a last character.
 */
#include "core/text/whitespace.h"

#include <cstddef>

namespace quillbarn {

std::size_t whitespaceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    // Bytes past the end read as 0, which no case accepts, so a cut sequence yields 0 and the
    // forward trimming loop stops at the end.
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned b0 = byte(0);
  if ((b0 >= 0x09 && b0 <= 0x0D) || b0 == 0x20) return 1;
  if (b0 == 0xC2) return byte(1) == 0xA0 ? 2 : 0;
  const unsigned b1 = byte(1), b2 = byte(2);
  if (b0 == 0xE1) return b1 == 0x9A && b2 == 0x80 ? 3 : 0;
  if (b0 == 0xE2 && b1 == 0x80) {
    return (b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF ? 3 : 0;
  }
  if (b0 == 0xE2) return b1 == 0x81 && b2 == 0x9F ? 3 : 0;
  if (b0 == 0xE3) return b1 == 0x80 && b2 == 0x80 ? 3 : 0;
  if (b0 == 0xEF) return b1 == 0xBB && b2 == 0xBF ? 3 : 0;
  return 0;
}

namespace {

// Length in bytes of the white-space character that ends just before `end`, or 0.
std::size_t whitespaceBefore(std::string_view text, std::size_t end) {
  for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
    // The match must reach exactly to `end`: for E3 80 80, lengths 1 and 2 start on a continuation
    // byte and fail, and 3 matches.
    if (whitespaceAt(text.substr(0, end), end - length) == length) return length;
  }
  return 0;
}

}  // namespace

std::string_view trimWhitespace(std::string_view text) {
  std::size_t begin = 0;
  while (const std::size_t length = whitespaceAt(text, begin)) begin += length;
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t length = whitespaceBefore(text, end);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

}  // namespace quillbarn
