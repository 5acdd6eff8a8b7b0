#include "tools/text/reverse/reverse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string text;
  std::string reversed;
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.text); }

class ReverseText : public testing::TestWithParam<Case> {};

TEST_P(ReverseText, ReversesCodePoints) {
  StringSink out;
  EXPECT_TRUE(reverseText(GetParam().text, out));
  EXPECT_EQ(out.text, GetParam().reversed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReverseText,
                         testing::ValuesIn(std::vector<Case>{
                             {"", ""},
                             {"abc", "cba"},
                             {"a😀b", "b😀a"},  // a pair stays whole
                             {"e\u0301",
                              "\u0301e"},  // a combining mark is not kept with its letter
                             {"中文\n", "\n文中"},
                             {"a\xed\xa0\x80z",
                              "z\xed\xa0\x80"
                              "a"},  // a lone surrogate is one code point
                             {"a\xff\xc3",
                              "\xc3\xff"
                              "a"},  // stray bytes from a file move one by one
                         }));

}  // namespace
}  // namespace quillbarn
