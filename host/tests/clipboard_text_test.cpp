/*
 * Checks that clipboardUtf8 replaces each surrogate half, which WTF-8 can hold as three bytes, and
 * leaves other text as it is, NUL bytes included.
 */
#include "clipboard_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillbarn {
namespace {

struct ClipboardTextCase {
  std::string label;
  std::string wtf8;
  std::string utf8;
};

void PrintTo(const ClipboardTextCase& testCase, std::ostream* os) { *os << testCase.label; }

class ClipboardTextTest : public testing::TestWithParam<ClipboardTextCase> {};

TEST_P(ClipboardTextTest, LoneSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(clipboardUtf8(GetParam().wtf8), GetParam().utf8);
}

const std::string kReplacement = "\xEF\xBF\xBD";

// The cases sit on the edges of the surrogate range: ED 9F BF is U+D7FF, just below it, ED A0 80
// is U+D800 and ED BF BF is U+DFFF. Literals are split after \xA0 because the zeros that follow
// would be read as part of the hex escape, and the NUL strings need an explicit length of 3 or
// they would end after "a".
INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTextTest,
                         testing::ValuesIn(std::vector<ClipboardTextCase>{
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
