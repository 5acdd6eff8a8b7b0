#include "core/text/whitespace.h"

#include <gtest/gtest.h>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct TrimCase {
  const char* text;
  const char* trimmed;
};

void PrintTo(const TrimCase& trimCase, std::ostream* os) { *os << quoted(trimCase.text); }

class Trim : public testing::TestWithParam<TrimCase> {};

TEST_P(Trim, RemovesTheWhiteSpaceSetAtBothEnds) {
  EXPECT_EQ(trimWhitespace(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Trim,
    testing::ValuesIn(std::vector<TrimCase>{
        {"", ""},
        {" \t\n\v\f\r", ""},
        {"  a b  ", "a b"},
        {"\xC2\xA0x\xC2\xA0", "x"},                      // U+00A0
        {"\xE1\x9A\x80x\xE2\x80\x8A", "x"},              // U+1680, U+200A
        {"\xE2\x80\xA8\xE2\x80\xA9x\xE2\x80\xAF", "x"},  // U+2028, U+2029, U+202F
        {"\xE2\x81\x9F\xE3\x80\x80x\xEF\xBB\xBF", "x"},  // U+205F, U+3000, U+FEFF
        {"\xE2\x80\x8B"
         "x",
         "\xE2\x80\x8B"
         "x"},                             // U+200B is not white space
        {"x\xC2\xA1", "x\xC2\xA1"},        // nor is U+00A1
        {"\xE3\x80\x81", "\xE3\x80\x81"},  // nor U+3001
    }));

}  // namespace
}  // namespace quillbarn
