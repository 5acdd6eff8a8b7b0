/*
 * Compares the text made from a double with the expected shortest decimal form that reads back as
 * the same value. One parameterised test runs over a table of ordinary numbers, limits and special
 * values.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillbarn {
namespace {

struct NumberCase {
  double value;
  const char* text;
};

void PrintTo(const NumberCase& numberCase, std::ostream* os) { *os << numberCase.text; }

class NumberText : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, WritesTheShortestRoundTripForm) {
  EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The cases sit on both sides of each switch of notation: 1e20 is written out but 1e21 gets an
// exponent, and 0.000001 is written out but 1e-7 is not. Negative zero loses its sign.
// 12345678901234567890 shows 17 significant digits and then zeros, as those digits already
// identify the double. 5e-324 and 1.7976931348623157e308 are the smallest and largest positive
// doubles.
INSTANTIATE_TEST_SUITE_P(Cases, NumberText,
                         testing::ValuesIn(std::vector<NumberCase>{
                             {0.0, "0"},
                             {-0.0, "0"},
                             {1.50, "1.5"},
                             {-255, "-255"},
                             {12345678901234567890.0, "12345678901234567000"},
                             {1e20, "100000000000000000000"},
                             {1e21, "1e+21"},
                             {1.5e300, "1.5e+300"},
                             {0.000001, "0.000001"},
                             {1.5e-6, "0.0000015"},
                             {1e-7, "1e-7"},
                             {-1.1574074074074074e-8, "-1.1574074074074074e-8"},
                             {66.00000000000001, "66.00000000000001"},
                             {0.1 + 0.2, "0.30000000000000004"},
                             {5e-324, "5e-324"},
                             {1.7976931348623157e308, "1.7976931348623157e+308"},
                             {kInfinity, "Infinity"},
                             {-kInfinity, "-Infinity"},
                             {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                         }));

}  // namespace
}  // namespace quillbarn
