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

std::string repeated(std::string_view unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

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
                             // Long texts, written in pieces: no character is split between two.
                             {repeated("a中😀", 30000), repeated("😀中a", 30000)},
                             {repeated("\xc3中\xff", 30000), repeated("\xff中\xc3", 30000)},
                         }));

}  // namespace
}  // namespace quillbarn
