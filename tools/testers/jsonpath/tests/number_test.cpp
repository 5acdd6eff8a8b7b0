#include "tools/testers/jsonpath/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace quillbarn::jsonpath {
namespace {

class NumberValue : public testing::TestWithParam<std::string> {};

// Short decimals take a quicker way than other numbers; both must give the double a full
// conversion gives, bit for bit (the sign of zero included).
TEST_P(NumberValue, IsTheNearestDouble) {
  const std::string& text = GetParam();
  double expected = 0;
  std::from_chars(text.data(), text.data() + text.size(), expected);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(numberValue(text)), std::bit_cast<std::uint64_t>(expected))
      << numberValue(text) << " for " << expected;
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, NumberValue,
                         testing::ValuesIn(std::vector<std::string>{
                             "0", "-0", "-0.0", "7", "12.34", "-12.5", "0.1", "0.3", "49.99",
                             "1700000000000", "123456789012345", "999999999999999",
                             "0.000000000000001", "0.123456789012345", "12345678.9012345",
                             // Past fifteen digits or with an exponent: the full conversion.
                             "1234567890123456", "9007199254740993", "0.1234567890123456", "1e5",
                             "2.5E-3", "1.7976931348623157e308", "4.9e-324"}));

}  // namespace
}  // namespace quillbarn::jsonpath
