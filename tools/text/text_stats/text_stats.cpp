#include "tools/text/text_stats/text_stats.h"

#include <array>
#include <string>

#include "core/json/json.h"
#include "tools/text/cli_input.h"

namespace quillbarn {
namespace {

// What one ASCII byte adds to the figures.
enum AsciiClass : std::uint8_t { kSpace = 1, kWord = 2, kDigit = 4, kLineFeed = 8 };

constexpr std::array<std::uint8_t, 128> kAsciiClasses = [] {
  std::array<std::uint8_t, 128> classes{};
  for (int c = 0x09; c <= 0x0D; ++c) classes[c] = kSpace;
  classes[' '] = kSpace;
  classes['\n'] = kSpace | kLineFeed;
  for (int c = '0'; c <= '9'; ++c) classes[c] = kWord | kDigit;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kWord;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = kWord;
  classes['_'] = kWord;
  return classes;
}();

// Length of the well-formed sequence (a lone surrogate included) that starts at `p`, or 0.
int sequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = p[0];
  int length;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (end - p < length || p[1] < low || p[1] > high) return 0;
  for (int i = 2; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool isWhitespace(const unsigned char* p, int length) {
  if (length == 2) return p[0] == 0xC2 && p[1] == 0xA0;
  if (length != 3) return false;
  switch (p[0]) {
    case 0xE1:
      return p[1] == 0x9A && p[2] == 0x80;
    case 0xE2:
      if (p[1] == 0x80) return p[2] <= 0x8A || p[2] == 0xA8 || p[2] == 0xA9 || p[2] == 0xAF;
      return p[1] == 0x81 && p[2] == 0x9F;
    case 0xE3:
      return p[1] == 0x80 && p[2] == 0x80;
    case 0xEF:
      return p[1] == 0xBB && p[2] == 0xBF;
    default:
      return false;
  }
}

// U+4E00 (E4 B8 80) to U+9FFF (E9 BF BF).
bool isChinese(const unsigned char* p, int length) {
  return length == 3 && ((p[0] == 0xE4 && p[1] >= 0xB8) || (p[0] >= 0xE5 && p[0] <= 0xE9));
}

}  // namespace

TextStats countTextStats(std::string_view text) {
  TextStats stats;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  // Plain counters in the loop; the figures are derived at the end.
  std::uint64_t units = 0, spaces = 0, wordUnits = 0, digits = 0, lineFeeds = 0, chinese = 0;
  std::uint64_t wordStarts = 0;
  bool inWord = false;
  while (p < end) {
    if (*p < 0x80) {
      const std::uint8_t classes = kAsciiClasses[*p++];
      const bool space = classes & kSpace;
      ++units;
      spaces += space;
      wordUnits += (classes & kWord) != 0;
      digits += (classes & kDigit) != 0;
      lineFeeds += (classes & kLineFeed) != 0;
      wordStarts += !space && !inWord;
      inWord = !space;
      continue;
    }
    const int length = sequenceLength(p, end);
    const bool space = isWhitespace(p, length);
    units += length == 4 ? 2 : 1;
    spaces += space;
    chinese += isChinese(p, length);
    wordStarts += !space && !inWord;
    inWord = !space;
    p += length == 0 ? 1 : length;
  }
  stats.characters = units;
  stats.nonWhitespace = units - spaces;
  stats.words = wordStarts;
  stats.lines = units == 0 ? 0 : lineFeeds + 1;
  stats.chinese = chinese;
  stats.digits = digits;
  stats.others = units - spaces - wordUnits - chinese;
  return stats;
}

namespace {

struct Figure {
  std::string_view label;
  std::uint64_t TextStats::*count;
};

constexpr std::array kFigures = {
    Figure{"总字符数", &TextStats::characters}, Figure{"不含空格", &TextStats::nonWhitespace},
    Figure{"单词数", &TextStats::words},        Figure{"行数", &TextStats::lines},
    Figure{"中文字数", &TextStats::chinese},    Figure{"数字数", &TextStats::digits},
    Figure{"标点符号", &TextStats::others},
};

}  // namespace

CommandReply textStatsCommand(const CommandArgs& args) {
  const TextStats stats = countTextStats(args.string("text"));
  json::Builder builder;
  builder.beginArray();
  for (const Figure& figure : kFigures) {
    builder.beginObject();
    builder.key("label");
    builder.string(figure.label);
    builder.key("value");
    // Decimal digits are always a JSON number.
    static_cast<void>(builder.number(std::to_string(stats.*figure.count)));
    builder.end();
  }
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int textStatsCli(CliIo& io) {
  if (io.args().size() > 1) return io.usage();
  const std::optional<std::string_view> text = readCliInput(io, 0);
  if (!text) return kCliFailure;
  const TextStats stats = countTextStats(*text);
  std::string lines;
  for (const Figure& figure : kFigures) {
    lines += std::string(figure.label) + ": " + std::to_string(stats.*figure.count) + "\n";
  }
  io.out().write(lines);
  return 0;
}

}  // namespace quillbarn
