/*
 * Reads a colour from hex or rgb() text and writes it back as hex, CSS and HSL. Control runs from
 * convertColor through colorOf, which trims the text and reports errors, to readColor, which picks
 * a notation by its prefix; colorRows then formats the result. Channels stay signed 64-bit
 * integers throughout and are never clamped here, so the formatters must cope with negative and
 * oversized values.
 */
#include "tools/converters/color/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/text/number_text.h"
#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

constexpr char kWhiteSpaceUnit = ' ';
// Neither a hex digit, a sign nor white space, so it ends the number readPair is reading.
constexpr char kOtherUnit = '\x01';

// Setting bit 0x20 folds A-F onto a-f. Returns -1 for anything that is not a hex digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The text as UTF-16 code units, which is how the hex form counts and groups characters: ASCII
// stays itself, other white space becomes a space and every other unit a marker that is neither.
std::string codeUnits(std::string_view text) {
  std::string units;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1) {
      units += text[at];
    } else if (whitespaceLengthAt(text, at) != 0) {
      units += kWhiteSpaceUnit;
    } else {
      // A four-byte UTF-8 sequence is a surrogate pair in UTF-16, so it counts as two units
      // towards the length of three or six that readHex checks.
      units.append(length == 4 ? 2 : 1, kOtherUnit);
    }
    at += length;
  }
  return units;
}

bool isSpaceUnit(char c) { return c == kWhiteSpaceUnit || (c >= '\t' && c <= '\r'); }

// A hex integer prefix of a pair: white space, an optional sign, at least one hex digit.
std::optional<std::int64_t> readPair(std::string_view pair) {
  std::size_t at = 0;
  while (at < pair.size() && isSpaceUnit(pair[at])) ++at;
  const bool negative = at < pair.size() && pair[at] == '-';
  if (at < pair.size() && (pair[at] == '+' || pair[at] == '-')) ++at;
  std::int64_t value = 0;
  const std::size_t digitsBegin = at;
  while (at < pair.size() && hexValue(pair[at]) >= 0) value = value * 16 + hexValue(pair[at++]);
  if (at == digitsBegin) return std::nullopt;
  return negative ? -value : value;
}

// The caller guarantees a leading '#'. Lengths are compared in UTF-16 units, not bytes, and one
// unreadable pair rejects the whole colour.
std::optional<Rgb> readHex(std::string_view text) {
  const std::string units = codeUnits(text.substr(1));
  std::array<std::string, 3> pairs;
  if (units.size() == 6) {
    for (std::size_t i = 0; i < 3; ++i) pairs[i] = units.substr(2 * i, 2);
  } else if (units.size() == 3) {
    // Doubles each unit, so "#f80" reads as ff, 88, 00, which is 255, 136, 0. A lone sign or space
    // doubles into a pair without digits and fails.
    for (std::size_t i = 0; i < 3; ++i) pairs[i] = std::string(2, units[i]);
  } else {
    return std::nullopt;
  }
  const std::optional<std::int64_t> r = readPair(pairs[0]);
  const std::optional<std::int64_t> g = readPair(pairs[1]);
  const std::optional<std::int64_t> b = readPair(pairs[2]);
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

// Digits at `at` as a decimal integer; nullopt when there are none or they pass 64 bits.
std::optional<std::int64_t> readDecimal(std::string_view text, std::size_t& at) {
  const std::size_t begin = at;
  std::int64_t value = 0;
  bool overflow = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const int digit = text[at] - '0';
    // Tests before multiplying, so value never overflows. The loop still runs on after an
    // overflow, leaving `at` behind the whole digit run.
    overflow = overflow || value > (std::numeric_limits<std::int64_t>::max() - digit) / 10;
    if (!overflow) value = value * 10 + digit;
  }
  if (at == begin || overflow) return std::nullopt;
  return value;
}

// "rgb(" digits "," white space, digits "," white space, digits ")" starting at `at`.
std::optional<Rgb> matchRgbAt(std::string_view text, std::size_t at) {
  at += 4;  // "rgb("
  std::array<std::int64_t, 3> channels{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != ',') return std::nullopt;
      ++at;
      while (const std::size_t length = whitespaceLengthAt(text, at)) at += length;
    }
    const std::optional<std::int64_t> channel = readDecimal(text, at);
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  if (at >= text.size() || text[at] != ')') return std::nullopt;
  return Rgb{channels[0], channels[1], channels[2]};
}

// The first "rgb(r,g,b)" anywhere in the text.
std::optional<Rgb> readRgb(std::string_view text) {
  // A failed match moves on to the next occurrence, so "rgb(x) rgb(1,2,3)" still yields 1, 2, 3.
  for (std::size_t at = text.find("rgb("); at != std::string_view::npos;
       at = text.find("rgb(", at + 1)) {
    if (const std::optional<Rgb> color = matchRgbAt(text, at)) return color;
  }
  return std::nullopt;
}

// Math.round: the nearest whole number, halves towards plus infinity.
double roundHalfUp(double value) {
  const double floor = std::floor(value);
  return value - floor >= 0.5 ? floor + 1 : floor;
}

// At least two characters, sign included: 5 gives "05", 300 gives "12c" and -15 gives "-f".
std::string hexChannel(std::int64_t channel) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // The magnitude as unsigned, so that the most negative channel has one too.
  std::uint64_t magnitude =
      channel < 0 ? 0 - static_cast<std::uint64_t>(channel) : static_cast<std::uint64_t>(channel);
  std::string digits;
  // A do loop, so that zero still produces a digit.
  do {
    digits.insert(digits.begin(), kDigits[magnitude % 16]);
    magnitude /= 16;
  } while (magnitude != 0);
  if (channel < 0) digits.insert(digits.begin(), '-');
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return digits;
}

// For 255, 128, 0 the scaled maximum is 1 and the minimum 0, so lightness is 0.5, saturation 1 and
// hue about 30.1, giving "hsl(30, 100%, 50%)".
std::string hslText(const Rgb& color) {
  const double r = static_cast<double>(color.r) / 255;
  const double g = static_cast<double>(color.g) / 255;
  const double b = static_cast<double>(color.b) / 255;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double lightness = (max + min) / 2;
  double hue = 0;
  double saturation = 0;
  // Greys have no spread between channels; they keep hue and saturation at 0 and avoid dividing by
  // a zero d.
  if (max != min) {
    const double d = max - min;
    saturation = lightness > 0.5 ? d / (2 - max - min) : d / (max + min);
    if (max == r) {
      // Adding 6 sextants keeps the hue from going negative when blue exceeds green: 255, 0, 128
      // gives about 5.5 * 60, rounded to 330.
      hue = ((g - b) / d + (g < b ? 6 : 0)) * 60;
    } else if (max == g) {
      hue = ((b - r) / d + 2) * 60;
    } else {
      hue = ((r - g) / d + 4) * 60;
    }
  }
  return "hsl(" + numberText(roundHalfUp(hue)) + ", " + numberText(roundHalfUp(saturation * 100)) +
         "%, " + numberText(roundHalfUp(lightness * 100)) + "%)";
}

}  // namespace

// Expects trimmed text, because the prefix must be at the very start. Both prefixes are
// case-sensitive.
std::optional<Rgb> readColor(std::string_view text) {
  if (text.starts_with('#')) return readHex(text);
  if (text.starts_with("rgb")) return readRgb(text);
  return std::nullopt;
}

std::string cssColor(const Rgb& color) {
  return "rgb(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
         std::to_string(color.b) + ")";
}

// Out-of-range channels are written as they are, so the hex value can be longer than six digits.
std::vector<Row> colorRows(const Rgb& color) {
  std::string hex = "#";
  for (const std::int64_t channel : {color.r, color.g, color.b}) hex += hexChannel(channel);
  return {
      {"HEX:", hex},
      {"RGB:", cssColor(color)},
      {"HSL:", hslText(color)},
  };
}

Expected<Rgb> colorOf(std::string_view text) {
  // Trimming comes first so that blank input gets the "enter a colour" message rather than the
  // "unknown format" one.
  const std::string_view trimmed = trimWhitespace(text);
  if (trimmed.empty()) return failure("请输入颜色值");
  const std::optional<Rgb> color = readColor(trimmed);
  if (!color) return failure("无法识别的颜色格式");
  return *color;
}

Expected<std::vector<Row>> convertColor(std::string_view text) {
  const Expected<Rgb> color = colorOf(text);
  if (!color) return failure(color.error());
  return colorRows(*color);
}

}  // namespace quillbarn
