/*
 * Tallies ASCII bytes by value and decodes everything else one code point at a time, then merges
 * both into the figures. Word starts are found during the scan because they depend on order, while
 * the class totals can wait for the table lookup after it.
 */
#include "tools/text/text_stats/text_stats.h"

#include <array>

#include "core/text/code_point.h"

namespace quillbarn {
namespace {

// What one ASCII byte adds to the figures.
enum AsciiClass : std::uint8_t { kSpace = 1, kWord = 2, kDigit = 4 };

// Digits carry both kWord and kDigit, so they count as word characters as well as digits.
constexpr std::array<std::uint8_t, 128> kAsciiClasses = [] {
  std::array<std::uint8_t, 128> classes{};
  for (int c = 0x09; c <= 0x0D; ++c) classes[c] = kSpace;
  classes[' '] = kSpace;
  for (int c = '0'; c <= '9'; ++c) classes[c] = kWord | kDigit;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kWord;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = kWord;
  classes['_'] = kWord;
  return classes;
}();

// The white-space set beyond ASCII.
bool isWhitespace(std::uint32_t c) {
  return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

TextStats countTextStats(std::string_view text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  // ASCII bytes are only tallied here, byte by byte, and classified once at the end; the rest
  // are counted as they come.
  std::array<std::uint64_t, 128> asciiTally{};
  std::uint64_t units = 0, spaces = 0, chinese = 0, wordStarts = 0;
  bool inWord = false;
  for (const auto* p = begin; p < end;) {
    bool space;
    if (*p < 0x80) {
      ++asciiTally[*p];
      space = kAsciiClasses[*p] & kSpace;
      ++p;
    } else {
      const CodePoint point = codePointAt(text, static_cast<std::size_t>(p - begin));
      space = isWhitespace(point.value);
      // A code point above U+FFFF adds two units. The white-space and Chinese ranges lie below
      // that, so adding one for each still counts units.
      units += point.value > 0xFFFF ? 2 : 1;
      spaces += space;
      chinese += point.value >= 0x4E00 && point.value <= 0x9FFF;
      p += point.length;
    }
    // A word starts where a non-space follows a space or the start of the text, so "a  b" gives 2.
    wordStarts += !space && !inWord;
    inWord = !space;
  }
  std::uint64_t wordUnits = 0, digits = 0;
  for (std::size_t byte = 0; byte < asciiTally.size(); ++byte) {
    const std::uint8_t classes = kAsciiClasses[byte];
    units += asciiTally[byte];
    if (classes & kSpace) spaces += asciiTally[byte];
    if (classes & kWord) wordUnits += asciiTally[byte];
    if (classes & kDigit) digits += asciiTally[byte];
  }
  TextStats stats;
  stats.characters = units;
  stats.nonWhitespace = units - spaces;
  stats.words = wordStarts;
  stats.lines = units == 0 ? 0 : asciiTally['\n'] + 1;
  stats.chinese = chinese;
  stats.digits = digits;
  // The three subtracted classes never overlap, so this can't wrap below zero. Digits are already
  // in wordUnits. For "a中, 😀" it is 6 - 1 - 1 - 1 = 3: the comma and the emoji's two units.
  stats.others = units - spaces - wordUnits - chinese;
  return stats;
}

}  // namespace quillbarn
