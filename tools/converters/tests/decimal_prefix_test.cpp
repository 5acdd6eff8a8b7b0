/*
 * Checks that readDecimalPrefix takes the longest decimal number at the start of a text and
 * reports which characters it used. Each case gives the expected value and prefix, or no value at
 * all.
 */
#include "tools/converters/decimal_prefix.h"

#include <gtest/gtest.h>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct PrefixCase {
  const char* text;
  // Empty when no finite number can be read; the prefix is then left unchecked.
  std::optional<double> value;
  const char* prefix;
};

void PrintTo(const PrefixCase& prefixCase, std::ostream* os) { *os << quoted(prefixCase.text); }

class DecimalPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(DecimalPrefix, ReadsTheLongestNumberAtTheStart) {
  std::string_view prefix;
  const std::optional<double> value = readDecimalPrefix(GetParam().text, &prefix);
  // Compares exactly, without a tolerance.
  EXPECT_EQ(value, GetParam().value);
  if (value) {
    EXPECT_EQ(prefix, GetParam().prefix);
  }
}

// An exponent without digits is left out of the prefix, so "1e+" reads as 1 with prefix "1".
// Overflow and underflow differ: 1e400 gives no value, while 1e-400 gives 0 and still consumes the
// whole text.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalPrefix,
                         testing::ValuesIn(std::vector<PrefixCase>{
                             {"3600", 3600, "3600"},
                             {"-1.5e3", -1500, "-1.5e3"},
                             {"+.5", 0.5, "+.5"},
                             {"5.", 5, "5."},
                             {"12abc", 12, "12"},
                             {"1e", 1, "1"},
                             {"1e+", 1, "1"},
                             {"1.2.3", 1.2, "1.2"},
                             {"1E-2x", 0.01, "1E-2"},
                             {"1e-400", 0, "1e-400"},
                             {"0.0000e999999999999", 0, "0.0000e999999999999"},
                             {"", std::nullopt, ""},
                             {".", std::nullopt, ""},
                             {"-", std::nullopt, ""},
                             {"e5", std::nullopt, ""},
                             {"Infinity", std::nullopt, ""},
                             {"1e400", std::nullopt, ""},
                             {"-1e309", std::nullopt, ""},
                         }));

}  // namespace
}  // namespace quillbarn
