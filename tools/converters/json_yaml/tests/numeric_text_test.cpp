/*
 * Checks how readNumeric sorts a text into finite, infinite, not numeric or too long, and which
 * JSON number it gives for a finite one. Short inputs go through a table and one parameterised
 * test, while the two tests at the end build digit strings of hundreds of digits or more and check
 * the size limit and exact conversion. Each test owns the scratch string it passes in and keeps it
 * alive until it has finished with the result.
 */
#include "tools/converters/json_yaml/numeric_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/quoted.h"

namespace quillbarn::json_yaml {
namespace {

// For a kind other than kFinite the json field stays empty and is not compared, so such a row says
// nothing about what readNumeric leaves there.
struct NumericCase {
  std::string text;
  NumericKind kind;
  std::string json;  // for kFinite
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of NumericCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const NumericCase& numericCase, std::ostream* os) { *os << quoted(numericCase.text); }

class NumericTextTest : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericTextTest, ReadsTheExactValue) {
  const NumericCase& c = GetParam();
  std::string scratch;
  const Numeric numeric = readNumeric(c.text, scratch);
  EXPECT_EQ(numeric.kind, c.kind) << c.text;
  if (c.kind == NumericKind::kFinite) {
    EXPECT_EQ(numeric.json, c.json) << c.text;
  }
}

// The long prefixed rows can be checked as powers of two: 0x1 with 32 zeros is 16^32 = 2^128, 0b1
// with 64 zeros is 2^64, and 0o1 with 30 sevens is 2 * 8^30 - 1 = 2^91 - 1.
const NumericCase kNumericCases[] = {
    // JSON syntax stays exactly as typed.
    {"0", NumericKind::kFinite, "0"},
    {"-0", NumericKind::kFinite, "-0"},
    {"-5.5e1", NumericKind::kFinite, "-5.5e1"},
    {"1E+05", NumericKind::kFinite, "1E+05"},
    {"1e400", NumericKind::kFinite, "1e400"},
    {"12345678901234567890", NumericKind::kFinite, "12345678901234567890"},
    // Other decimal forms keep their digits.
    {"+5", NumericKind::kFinite, "5"},
    {".5", NumericKind::kFinite, "0.5"},
    {"-.5e3", NumericKind::kFinite, "-0.5e3"},
    {"5.", NumericKind::kFinite, "5"},
    {"5.e-2", NumericKind::kFinite, "5e-2"},
    {"007", NumericKind::kFinite, "7"},
    {"-00.50", NumericKind::kFinite, "-0.50"},
    {"\xE3\x80\x80"
     "12 ",
     NumericKind::kFinite, "12"},  // U+3000 is white space
    // Prefixed integers become exact decimal integers of any size.
    {"0x1F", NumericKind::kFinite, "31"},
    {"0X1f", NumericKind::kFinite, "31"},
    {"0o17", NumericKind::kFinite, "15"},
    {"0b11", NumericKind::kFinite, "3"},
    {"0x0", NumericKind::kFinite, "0"},
    {"0x000000000000000000000000001", NumericKind::kFinite, "1"},
    {"0xFFFFFFFFFFFFFFFF", NumericKind::kFinite, "18446744073709551615"},
    {"0x1" + std::string(32, '0'), NumericKind::kFinite, "340282366920938463463374607431768211456"},
    {"0b1" + std::string(64, '0'), NumericKind::kFinite, "18446744073709551616"},
    {"0o1" + std::string(30, '7'), NumericKind::kFinite, "2475880078570760549798248447"},
    // Infinity, in either sign.
    {"Infinity", NumericKind::kInfinite, ""},
    {"-Infinity", NumericKind::kInfinite, ""},
    {"+Infinity", NumericKind::kInfinite, ""},
    // Not numeric.
    {"", NumericKind::kNotNumeric, ""},
    {"   ", NumericKind::kNotNumeric, ""},
    {".", NumericKind::kNotNumeric, ""},
    {"+", NumericKind::kNotNumeric, ""},
    {"-", NumericKind::kNotNumeric, ""},
    {"1e", NumericKind::kNotNumeric, ""},
    {"1e+", NumericKind::kNotNumeric, ""},
    {"1_000", NumericKind::kNotNumeric, ""},
    {"1,5", NumericKind::kNotNumeric, ""},
    {"12abc", NumericKind::kNotNumeric, ""},
    {"NaN", NumericKind::kNotNumeric, ""},
    {"infinity", NumericKind::kNotNumeric, ""},
    {".inf", NumericKind::kNotNumeric, ""},
    {"-0x10", NumericKind::kNotNumeric, ""},
    {"+0x10", NumericKind::kNotNumeric, ""},
    {"0x", NumericKind::kNotNumeric, ""},
    {"0xG", NumericKind::kNotNumeric, ""},
    {"0o8", NumericKind::kNotNumeric, ""},
    {"0b2", NumericKind::kNotNumeric, ""},
    {"0.1.2", NumericKind::kNotNumeric, ""},
    {"1 2", NumericKind::kNotNumeric, ""},
    {"0.1.0", NumericKind::kNotNumeric, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, NumericTextTest, testing::ValuesIn(kNumericCases));

TEST(NumericText, RefusesPrefixedIntegersTooLongToConvert) {
  std::string scratch;
  // The leading 1 and the zeros after it make exactly kMaxPrefixedIntegerBits bits, the longest
  // value accepted. The zero appended in the second check makes it one bit longer.
  const std::string longest = "0b1" + std::string(kMaxPrefixedIntegerBits - 1, '0');
  EXPECT_EQ(readNumeric(longest, scratch).kind, NumericKind::kFinite);
  EXPECT_EQ(readNumeric(longest + "0", scratch).kind, NumericKind::kTooLong);
  // Leading zeros add no bits.
  EXPECT_EQ(readNumeric("0b" + std::string(2 * kMaxPrefixedIntegerBits, '0') + "1", scratch).kind,
            NumericKind::kFinite);
}

TEST(NumericText, ConvertsLongHexIntegersExactly) {
  // 16^n - 1 written in hex is n 'F's; its decimal text must equal 16^n - 1, checked here
  // through the decimal digit count and the last digit (16^n ends in 6, so 16^n - 1 in 5).
  std::string scratch;
  const Numeric numeric = readNumeric("0x" + std::string(2000, 'F'), scratch);
  // This check is fatal because back() below is undefined on an empty string.
  ASSERT_EQ(numeric.kind, NumericKind::kFinite);
  EXPECT_EQ(numeric.json.size(), 2409u);  // floor(8000 * log10(2)) + 1
  EXPECT_EQ(numeric.json.back(), '5');
  // 16^2000 is 2^8000, about 10^2408.23997, and 10^0.23997 is about 1.7376, which gives these
  // first digits.
  EXPECT_TRUE(numeric.json.starts_with("17376"));
}

}  // namespace
}  // namespace quillbarn::json_yaml
