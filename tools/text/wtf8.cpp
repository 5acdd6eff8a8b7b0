/*
 * Converts between WTF-8 and UTF-16 by code point, joining or splitting surrogate pairs and
 * passing lone surrogates through as ordinary values.
 */
#include "tools/text/wtf8.h"

#include "core/text/code_point.h"

namespace quillbarn {

std::u16string wtf8ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint point = codePointAt(text, at);
    at += point.length;
    if (point.value < 0x10000) {
      units.push_back(static_cast<char16_t>(point.value));
    } else {
      // 0xD7C0 is 0xD800 less 0x10000 >> 10, which removes the offset in one step: U+1F600 gives
      // D83D, then DE00.
      units.push_back(static_cast<char16_t>(0xD7C0 + (point.value >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 | (point.value & 0x3FF)));
    }
  }
  return units;
}

std::string utf16ToWtf8(std::u16string_view units) {
  std::string text;
  // A unit needs at most three bytes; a pair takes four for two.
  text.reserve(units.size() * 3);
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t value = units[i];
    const bool pair = value >= 0xD800 && value <= 0xDBFF && i + 1 < units.size() &&
                      units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
    // The increment consumes the low surrogate, so the loop doesn't visit it again.
    if (pair) value = 0x10000 + ((value - 0xD800) << 10) + (units[++i] - 0xDC00);
    appendUtf8(value, text);
  }
  return text;
}

}  // namespace quillbarn
