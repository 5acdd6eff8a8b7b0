/*
 * Reads a colour of six hexadecimal digits into three channel values. The text is first turned
 * into UTF-16 units so that its length is counted as in the page, then one "#" is dropped and each
 * pair of units is read as a number. The number reader follows the rules of JavaScript's parseInt
 * with radix 16, so it accepts more than two plain digits.
 */
#include "tools/graphics/colour/hex_colour.h"

#include <string>

namespace quillbarn {
namespace {

// The code units of WTF-8 text; every character of the text counts as many units as it would
// in the page, so lengths agree with what the user sees.
std::u16string toUtf16Units(std::string_view wtf8) {
  std::u16string units;
  for (std::size_t i = 0; i < wtf8.size();) {
    const auto lead = static_cast<unsigned char>(wtf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1   ? lead
                    : length == 2 ? lead & 0x1F
                    : length == 3 ? lead & 0x0F
                                  : lead & 0x07;
    // A sequence cut off by the end of the text yields the bits read so far, and the step by its
    // full length then ends the outer loop.
    for (std::size_t k = 1; k < length && i + k < wtf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(wtf8[i + k]) & 0x3F);
    }
    // Beyond 16 bits a character takes two units: U+1F600 becomes D83D and DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return units;
}

bool isWhitespace(char16_t unit) {
  return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0xA0 || unit == 0x1680 ||
         (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F ||
         unit == 0x205F || unit == 0x3000 || unit == 0xFEFF;
}

int hexDigit(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// Skips leading white space, a sign and an 0x prefix, then reads digits up to the first other
// unit: "5g" gives 5, "-5" gives -5, and "0x" or "g1" nothing. Callers pass two units, so the
// value stays within 255 and cannot overflow.
std::optional<int> readHexNumber(std::u16string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isWhitespace(text[at])) ++at;
  int sign = 1;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
    if (text[at] == u'-') sign = -1;
    ++at;
  }
  if (at + 1 < text.size() && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X')) {
    at += 2;
  }
  int value = 0;
  bool anyDigit = false;
  for (; at < text.size() && hexDigit(text[at]) >= 0; ++at) {
    value = value * 16 + hexDigit(text[at]);
    anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  return sign * value;
}

}  // namespace

std::optional<ChannelValues> readHexColour(std::string_view text) {
  std::u16string units = toUtf16Units(text);
  // Only the first "#" is removed, wherever it stands; a second one stays and counts towards the
  // six units.
  if (const std::size_t hash = units.find(u'#'); hash != std::u16string::npos) {
    units.erase(hash, 1);
  }
  if (units.size() != 6) return std::nullopt;
  ChannelValues channels{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Each pair is one channel: "#FF8000" gives 255, 128 and 0. One pair without a number refuses
    // the whole colour.
    const std::optional<int> value = readHexNumber(std::u16string_view(units).substr(2 * i, 2));
    if (!value) return std::nullopt;
    channels[i] = *value;
  }
  return channels;
}

}  // namespace quillbarn
