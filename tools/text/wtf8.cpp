#include "tools/text/wtf8.h"

namespace quillbarn {

CodePoint codePointAt(std::string_view text, std::size_t at) {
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

std::u16string wtf8ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint point = codePointAt(text, at);
    at += point.length;
    if (point.value < 0x10000) {
      units.push_back(static_cast<char16_t>(point.value));
    } else {
      units.push_back(static_cast<char16_t>(0xD7C0 + (point.value >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 | (point.value & 0x3FF)));
    }
  }
  return units;
}

std::string utf16ToWtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size() * 3);
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t value = units[i];
    const bool pair = value >= 0xD800 && value <= 0xDBFF && i + 1 < units.size() &&
                      units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
    if (pair) value = 0x10000 + ((value - 0xD800) << 10) + (units[++i] - 0xDC00);
    if (value < 0x80) {
      text.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (value >> 6)));
      text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | (value >> 12)));
      text.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | (value >> 18)));
      text.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
  }
  return text;
}

}  // namespace quillbarn
