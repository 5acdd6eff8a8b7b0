/*
 * Checks temperature conversion between Celsius, Fahrenheit and Kelvin as finished lines of text,
 * then the two-decimal rounding behind the right-hand side on its own. The last test ties each
 * scale code to its symbol.
 */
#include "tools/converters/temperature/temperature.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct TemperatureCase {
  const char* text;
  const char* from;
  const char* to;
  // Success and failure share this field, so a case needs no separate flag.
  const char* line;  // or the message
};

void PrintTo(const TemperatureCase& temperatureCase, std::ostream* os) {
  *os << quoted(temperatureCase.text) << " " << temperatureCase.from << " -> "
      << temperatureCase.to;
}

class Temperature : public testing::TestWithParam<TemperatureCase> {};

TEST_P(Temperature, ConvertsThroughCelsiusOrNamesTheFault) {
  const Expected<std::vector<Row>> line =
      convertTemperature(GetParam().text, GetParam().from, GetParam().to);
  // An error has no row to read, so its message takes the place of the line.
  const std::string shown = line ? line->at(0).value : line.error().message;
  EXPECT_EQ(shown, GetParam().line);
}

// The left side shows the number as read, not as typed: 1e2 becomes 100. Going through Celsius,
// 300K is 26.85℃, then 26.85 × 1.8 + 32 = 80.33℉. Temperatures below absolute zero are converted
// like others, so -500℃ gives -226.85K.
INSTANTIATE_TEST_SUITE_P(Cases, Temperature,
                         testing::ValuesIn(std::vector<TemperatureCase>{
                             {"25", "c", "f", "25℃ = 77.00℉"},
                             {"-40", "f", "c", "-40℉ = -40.00℃"},
                             {"0", "k", "c", "0K = -273.15℃"},
                             {"98.6", "f", "c", "98.6℉ = 37.00℃"},
                             {"31.999", "f", "c", "31.999℉ = -0.00℃"},
                             {"300", "k", "f", "300K = 80.33℉"},
                             {"1e2", "c", "c", "100℃ = 100.00℃"},
                             {"1e22", "c", "c", "1e+22℃ = 1e+22℃"},
                             {"-0", "c", "c", "0℃ = 0.00℃"},
                             {"-500", "c", "k", "-500℃ = -226.85K"},
                             {"", "c", "f", "请输入温度值"},
                             {"\u3000", "c", "f", "请输入温度值"},
                             {"abc", "c", "f", "请输入有效的数字"},
                             {"1e999", "c", "f", "请输入有效的数字"},
                         }));

struct DecimalsCase {
  double value;
  const char* text;
};

// Prints the expected text, since that identifies the case in the test output.
void PrintTo(const DecimalsCase& decimalsCase, std::ostream* os) { *os << decimalsCase.text; }

class TwoDecimals : public testing::TestWithParam<DecimalsCase> {};

// The exact value of the double decides, not its decimal spelling: 0.125 is a true tie and goes to
// 0.13, while 9.995 is stored slightly lower and goes to 9.99.
TEST_P(TwoDecimals, RoundsTheExactValueWithTiesAwayFromZero) {
  EXPECT_EQ(twoDecimals(GetParam().value), GetParam().text);
}

// A small negative value keeps its sign, so -0.001 gives -0.00, but negative zero itself gives
// 0.00. From a magnitude of 1e21 the exponent form replaces the two decimals.
INSTANTIATE_TEST_SUITE_P(Cases, TwoDecimals,
                         testing::ValuesIn(std::vector<DecimalsCase>{
                             {0.125, "0.13"},
                             {-0.125, "-0.13"},
                             {2.375, "2.38"},
                             {0.625, "0.63"},
                             {9.995, "9.99"},  // the double lies just below the tie
                             {99.995, "100.00"},
                             {-9.875, "-9.88"},
                             {999.995, "1000.00"},
                             {562949953421312.125, "562949953421312.13"},
                             {0.005, "0.01"},
                             {-0.001, "-0.00"},
                             {-0.0, "0.00"},
                             {1e20, "100000000000000000000.00"},
                             {-1e21, "-1e+21"},
                             {std::numeric_limits<double>::infinity(), "Infinity"},
                         }));

// Codes are lower case only; "C" has no symbol.
TEST(TemperatureScales, HaveTheirSymbols) {
  EXPECT_EQ(temperatureSymbol("c"), "℃");
  EXPECT_EQ(temperatureSymbol("f"), "℉");
  EXPECT_EQ(temperatureSymbol("k"), "K");
  EXPECT_EQ(temperatureSymbol("C"), std::nullopt);
}

}  // namespace
}  // namespace quillbarn
