#include "tools/text/case_convert/case_convert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  CaseMode mode;
  std::string text;
  std::string converted;
};

// googletest finds this by argument-dependent lookup and uses it to describe a row when its test
// fails.
void PrintTo(const Case& c, std::ostream* out) {
  // Indexed by the enum's value, so the order must follow CaseMode's declaration.
  static constexpr const char* kNames[] = {"upper", "lower", "title", "camel", "snake"};
  *out << kNames[static_cast<int>(c.mode)] << " " << quoted(c.text);
}

class ConvertCase : public testing::TestWithParam<Case> {};

// In pieces of one byte every place between two characters that no rule looks across is a cut.
TEST_P(ConvertCase, RewritesTheTextWholeAndInPieces) {
  for (const std::size_t pieceBytes : {kCasePieceBytes, std::size_t{1}}) {
    StringSink out;
    convertCase(GetParam().text, GetParam().mode, out, pieceBytes);
    EXPECT_EQ(out.text, GetParam().converted) << "pieces of " << pieceBytes << " bytes";
  }
}

constexpr CaseMode kUpper = CaseMode::kUpper;
constexpr CaseMode kLower = CaseMode::kLower;
constexpr CaseMode kTitle = CaseMode::kTitle;
constexpr CaseMode kCamel = CaseMode::kCamel;
constexpr CaseMode kSnake = CaseMode::kSnake;

INSTANTIATE_TEST_SUITE_P(Cases, ConvertCase,
                         testing::ValuesIn(std::vector<Case>{
                             {kUpper, "", ""},
                             {kUpper, "straße", "STRASSE"},  // full mapping: longer than the input
                             {kUpper, "ǆ ŉ", "Ǆ ʼN"},
                             {kUpper, "i", "I"},  // no Turkish tailoring
                             {kUpper,
                              "a\xed\xa0\x80"
                              "b😀",
                              "A\xed\xa0\x80"
                              "B😀"},                            // a lone surrogate passes through
                             {kLower, "ΟΔΟΣ ΣΑΣ", "οδος σας"},  // final sigma at the ends of words
                             // Final sigma looks across marks and apostrophes (Python's lower).
                             {kLower, "ΑΣ\u0301Β", "ασ\u0301β"},
                             {kLower, "ΑΣ\u0301 Β", "ας\u0301 β"},
                             {kLower, "ΣΣΣ", "σσς"},
                             {kLower, "A.Σ.B", "a.σ.b"},
                             {kLower, "ΑΣ'", "ας'"},
                             // Stray bytes from a file: one U+FFFD each, in pieces too.
                             {kUpper,
                              "a\xe4\xb8"
                              "b",
                              "A\xef\xbf\xbd\xef\xbf\xbd"
                              "B"},
                             {kLower, "İ", "i\u0307"},
                             {kLower, "HELLO 世界", "hello 世界"},
                             {kTitle, "hello wORLD", "Hello WORLD"},
                             {kTitle, "it's", "It'S"},
                             {kTitle, "foo_bar baz-qux", "Foo_bar Baz-Qux"},
                             {kTitle, "élan", "éLan"},
                             {kTitle, "9lives x", "9lives X"},
                             {kCamel, "Hello World", "helloWorld"},
                             {kCamel, "foo_bar-baz qux", "fooBarBazQux"},
                             {kCamel, "_foo", "Foo"},
                             {kCamel, "a__", "a_"},
                             {kCamel, "a_", "a_"},
                             {kCamel, "a \u00e9", "a \u00e9"},  // no word character after the space
                             {kCamel, "A \u00c9", "a \u00e9"},
                             {kCamel, "x\u3000\u00a0y",
                              "xY"},  // the whole white-space set separates
                             {kCamel, "a - _ b", "aB"},
                             {kSnake, "helloWorld", "hello_world"},
                             {kSnake, "Hello World", "hello__world"},
                             {kSnake, "XMLParser", "x_m_l_parser"},
                             {kSnake, "  Hello", "_hello"},
                             {kSnake, "foo-bar", "foo-bar"},
                             {kSnake, "a \t\u3000b", "a_b"},
                             {kSnake, "Été", "été"},  // a capital outside ASCII gets no underscore
                         }));

}  // namespace
}  // namespace quillbarn
