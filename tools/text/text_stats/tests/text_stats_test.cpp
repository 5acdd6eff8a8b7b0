#include "tools/text/text_stats/text_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string text;
  TextStats stats;  // characters, non-white-space, words, lines, Chinese, digits, others
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.text); }

class CountTextStats : public testing::TestWithParam<Case> {};

TEST_P(CountTextStats, CountsUtf16CodeUnitsByClass) {
  EXPECT_EQ(countTextStats(GetParam().text), GetParam().stats);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountTextStats,
    testing::ValuesIn(std::vector<Case>{
        {"", {0, 0, 0, 0, 0, 0, 0}},
        {"Hello, 世界!\n123", {14, 12, 3, 2, 2, 3, 2}},
        {"😀", {2, 2, 1, 1, 0, 0, 2}},  // a surrogate pair: two units, both in the last class
        {"a\n", {2, 1, 1, 2, 0, 0, 0}},
        {"  \n \n", {5, 0, 0, 3, 0, 0, 0}},
        {"é，", {2, 2, 1, 1, 0, 0, 2}},  // accented letter, full-width comma
        // No-break and ideographic spaces separate words and are white space; U+200B is not.
        {"a\u00a0b\u3000c\u200bd", {7, 5, 3, 1, 0, 0, 1}},
        // Every other member of the white-space set.
        {"\t\v\f\r \u1680\u2000\u200a\u2028\u2029\u202f\u205f\ufeff", {13, 0, 0, 1, 0, 0, 0}},
        // The CJK block's ends count; U+3400 (extension A) and U+F900 (compatibility) do not.
        {"\u4e00\u9fff\u3400\uf900", {4, 4, 1, 1, 2, 0, 2}},
        {"x_9", {3, 3, 1, 1, 0, 1, 0}},
        {"\xed\xa0\x80", {1, 1, 1, 1, 0, 0, 1}},  // a lone surrogate from the window
        {"a\xff\xc3", {3, 3, 1, 1, 0, 0, 2}},     // bytes that are no UTF-8, from a file
    }));

}  // namespace
}  // namespace quillbarn
