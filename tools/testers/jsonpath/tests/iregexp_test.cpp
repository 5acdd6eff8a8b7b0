#include "tools/testers/jsonpath/iregexp.h"

#include <gtest/gtest.h>

#include "tests/support/quoted.h"

namespace quillbarn::jsonpath {
namespace {

struct Case {
  std::string pattern;
  std::string subject;
  bool matches;   // the whole subject
  bool searches;  // some part of it
};

// GoogleTest finds this by argument-dependent lookup and describes a failing case with it.
void PrintTo(const Case& c, std::ostream* out) {
  *out << quoted(c.pattern) << " on " << quoted(c.subject);
}

class IRegexpTest : public testing::TestWithParam<Case> {};

TEST_P(IRegexpTest, MatchesWhollyOrInPart) {
  const std::optional<IRegexp> regexp = IRegexp::compile(GetParam().pattern);
  // Stops here if the pattern was refused, as regexp is dereferenced below.
  ASSERT_TRUE(regexp.has_value());
  const auto outcome = [](bool found) {
    return found ? IRegexp::Outcome::kMatch : IRegexp::Outcome::kNoMatch;
  };
  // True asks for a match of the whole subject, false lets a part do. So a{2,3} on aaaa fails
  // here, three being the most it can take, but is found by the search below.
  EXPECT_EQ(regexp->test(GetParam().subject, true), outcome(GetParam().matches));
  EXPECT_EQ(regexp->test(GetParam().subject, false), outcome(GetParam().searches));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IRegexpTest,
    testing::ValuesIn(std::vector<Case>{
        {"a.c", "abc", true, true},
        // "." is any character but a line feed or a carriage return, U+2028 included.
        {"a.c", "a\nc", false, false},
        {"a.c", "a\rc", false, false},
        {"a.c", "a\u2028c", true, true},
        {"a.c", "a😀c", true, true},
        // ^ and $ anchor at the ends of the whole text, not of a line.
        {"^a$", "a", true, true},
        {"^a", "ba", false, false},
        {"a$", "a\n", false, false},
        {"\\^a[$]", "^a$", true, true},
        {"b", "abc", false, true},
        {"[a-c]+", "abcd", false, true},
        {"[^a-c]", "d", true, true},
        {"[-a]", "-", true, true},
        {"[a-]", "-", true, true},
        {"\\p{Lu}\\P{Lu}", "Ab", true, true},
        {"\\p{L}+", "汉字", true, true},
        {"a{2,3}", "aaaa", false, true},
        {"a{2,}", "aaaa", true, true},
        {"(ab|cd)*", "abcdab", true, true},
        {"\\.\\n\\{", ".\n{", true, true},
        {"", "", true, true},
    }));

TEST(IRegexp, RefusesWhatIsNotAnIRegexp) {
  for (const std::string_view pattern :
       {"(", ")", "a**", "a*?", "a{3,2}", "a{", "[]", "[z-a]", "[a-b-c]", "\\d", "\\w", "\\b",
        "\\p{Lx}", "\\p{IsBasicLatin}", "(?:a)", "a|*", "]", "}", "\\", "[\\p{L}-z]",
        // Bytes that are not UTF-8: a five-byte lead, an overlong form, a lone surrogate.
        "\xF8\x90\x80\x80", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_FALSE(IRegexp::compile(pattern).has_value()) << pattern;
  }
}

TEST(IRegexp, WritesEveryLiteralAsACodePoint) {
  // The a becomes \x{61} and the escaped ] becomes \x{5D}, while the escaped hyphen stays \- and
  // {2} is copied. The dot turns into a class that leaves out line feed and carriage return.
  EXPECT_EQ(translateIRegexp("a.[^-\\]]{2}"), "\\x{61}[^\\n\\r][^\\-\\x{5D}]{2}");
}

}  // namespace
}  // namespace quillbarn::jsonpath
