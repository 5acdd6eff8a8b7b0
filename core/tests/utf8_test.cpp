/*
 * Checks the conversion from WTF-8, where lone surrogates may occur, to plain UTF-8, and the UTF-8
 * validator. The conversion cases run on the whole text and again on a text split in two, using
 * cutSequenceLength() to carry an unfinished sequence into the second half. The validator is
 * compared with a simple byte-by-byte decoder over a large set of generated sequences, placed at
 * many offsets.
 */
#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Utf8Case {
  std::string label;
  std::string wtf8;
  std::string utf8;
};

void PrintTo(const Utf8Case& testCase, std::ostream* os) { *os << testCase.label; }

class ToUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(ToUtf8Test, LoneSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(toUtf8(GetParam().wtf8), GetParam().utf8);
}

TEST_P(ToUtf8Test, ChunkedAtEveryByteGivesTheSameText) {
  // Streams cut the text anywhere: holding back a cut sequence must not change the result.
  const std::string& text = GetParam().wtf8;
  for (std::size_t split = 0; split <= text.size(); ++split) {
    const std::string_view head = std::string_view(text).substr(0, split);
    // For "a\xED\xA0\x80z" split after three bytes, the head ends in ED A0. Those two bytes are
    // held back, so "a" is converted alone and ED A0 80 "z" together, which gives one U+FFFD.
    // Converting the unfinished bytes on their own would lose the surrogate.
    const std::size_t cut = cutSequenceLength(head);
    const std::string joined =
        toUtf8(head.substr(0, head.size() - cut)) +
        toUtf8(std::string(head.substr(head.size() - cut)) + text.substr(split));
    EXPECT_EQ(joined, GetParam().utf8) << "split at " << split;
  }
}

const std::string kReplacement = "\xEF\xBF\xBD";

// Literals such as "1\xC2\xA0" "000" are split because a hex escape takes in all hex digits that
// follow it. The NUL case passes its length, since the text would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, ToUtf8Test,
                         testing::ValuesIn(std::vector<Utf8Case>{
                             {"Empty", "", ""},
                             {"NoBreakSpaceKept",
                              "1\xC2\xA0"
                              "000",
                              "1\xC2\xA0"
                              "000"},
                             {"CjkAndEmojiKept", "匠匣 \xF0\x9F\x98\x80", "匠匣 \xF0\x9F\x98\x80"},
                             {"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)},
                             {"HangulBeforeSurrogatesKept", "\xED\x9F\xBF", "\xED\x9F\xBF"},
                             {"LoneHighSurrogate", "a\xED\xA0\x80z", "a" + kReplacement + "z"},
                             {"LoneLowSurrogate", "\xED\xBF\xBF", kReplacement},
                             {"ReversedPairIsTwoLoneHalves", "\xED\xB8\x80\xED\xA0\xBD",
                              kReplacement + kReplacement},
                         }));

// A plain reading of RFC 3629, to check the vectorised validator against.
bool referenceIsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A byte from 0x80 to 0xBF gives 0, as it can only continue a character and never start one.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E4 B8 AD the code starts as 4, becomes 0x138 and ends as 0x4E2D.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if ((byte & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte & 0x3F);
    }
    // Smallest code that needs each length, indexed by length. A smaller code is an overlong form:
    // C0 AF decodes to 0x2F, below 0x80, and is refused.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

TEST(Utf8, AgreesWithAPlainReadingAtEveryPlaceOfABlock) {
  // Bytes at the edges of every class; sequences of up to four of them, put where vector blocks
  // of 32 and 64 bytes begin and end, after ASCII and after Chinese text.
  const std::vector<unsigned char> edges = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                            0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                            0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  std::vector<std::string> sequences;
  for (const unsigned char a : edges) {
    sequences.push_back(std::string(1, static_cast<char>(a)));
    for (const unsigned char b : edges) {
      sequences.push_back({static_cast<char>(a), static_cast<char>(b)});
      // Longer sequences are built only from bytes that look like a lead, and four-byte ones from
      // 0xF0 up. This keeps the list at 78360 sequences instead of more than 345000.
      if (a < 0xC0) continue;
      for (const unsigned char c : edges) {
        sequences.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
        if (a < 0xF0) continue;
        for (const unsigned char d : edges) {
          sequences.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                               static_cast<char>(d)});
        }
      }
    }
  }
  // Longer than the largest offset below, so substr() gives the full number of bytes. The Chinese
  // text has 126 bytes, and offsets that are not multiples of 3, such as 31, leave a cut character
  // right before the sequence.
  const std::string ascii(130, 'a');
  const std::string chinese =
      "中文字符串测试中文字符串测试中文字符串测试中文字符串测试中文字符串测试中文字符串测试";
  for (const std::string& before : {ascii, chinese}) {
    for (const std::size_t at : {0, 1, 29, 30, 31, 32, 33, 61, 62, 63, 64, 70, 126, 127, 128}) {
      for (const std::string& sequence : sequences) {
        for (const std::size_t after : {0, 1, 40}) {
          const std::string text = before.substr(0, at) + sequence + ascii.substr(0, after);
          // Some seven million texts pass through here, so the test stops at the first
          // disagreement and prints that text.
          ASSERT_EQ(isValidUtf8(text), referenceIsValidUtf8(text)) << quoted(text);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillbarn
