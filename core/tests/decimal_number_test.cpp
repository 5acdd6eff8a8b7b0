/*
 * Checks each text against two number forms, JSON and HTML float, and checks that isJsonNumber
 * agrees with the first. The whole text has to match, so a space or a letter at either end makes
 * it fail. In this table the HTML form takes whatever JSON takes, and also leading zeros and a
 * missing integer part.
 */
#include "core/text/decimal_number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct DecimalCase {
  std::string text;
  bool json;
  bool htmlFloat;
};

void PrintTo(const DecimalCase& decimalCase, std::ostream* os) { *os << quoted(decimalCase.text); }

class DecimalNumber : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalNumber, MatchesEachFormExactly) {
  EXPECT_EQ(isDecimalNumber(GetParam().text, DecimalForm::kJson), GetParam().json);
  EXPECT_EQ(isDecimalNumber(GetParam().text, DecimalForm::kHtmlFloat), GetParam().htmlFloat);
  EXPECT_EQ(isJsonNumber(GetParam().text), GetParam().json);
}

// Both forms refuse a leading "+", a point without digits after it and an exponent without digits,
// yet the exponent may have its own "+", as in "1E+9". The twenty-digit number is larger than a
// signed 64-bit integer holds, so the check cannot depend on converting to one.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalNumber,
                         testing::ValuesIn(std::vector<DecimalCase>{
                             {"0", true, true},          {"-0", true, true},
                             {"404", true, true},        {"12345678901234567890", true, true},
                             {"-0.5e-3", true, true},    {"1E+9", true, true},
                             {"200.9", true, true},      {"2e2", true, true},
                             {"0200", false, true},      {"01", false, true},
                             {"-000.5", false, true},    {".5", false, true},
                             {"-.5e3", false, true},     {"", false, false},
                             {"-", false, false},        {"+1", false, false},
                             {"+404", false, false},     {"5.", false, false},
                             {"1.", false, false},       {"1e", false, false},
                             {"1e+", false, false},      {".", false, false},
                             {"-.", false, false},       {"0x1F", false, false},
                             {"Infinity", false, false}, {"404abc", false, false},
                             {"1 ", false, false},       {" 1", false, false},
                         }));

}  // namespace
}  // namespace quillbarn
