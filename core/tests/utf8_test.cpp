#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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
    const std::size_t cut = cutSequenceLength(head);
    const std::string joined =
        toUtf8(head.substr(0, head.size() - cut)) +
        toUtf8(std::string(head.substr(head.size() - cut)) + text.substr(split));
    EXPECT_EQ(joined, GetParam().utf8) << "split at " << split;
  }
}

const std::string kReplacement = "\xEF\xBF\xBD";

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

}  // namespace
}  // namespace quillbarn
