/*
 * Reads integers in a given base and checks the four output lines, in bases 2, 8, 10 and 16, or
 * the message. The table covers signs, prefixes and bad input; the tests after it cover very long
 * numbers, the digit limit and the labels.
 */
#include "tools/converters/number_base/number_base.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct BaseCase {
  std::string text;
  // The base the text is read in; the output bases are the same for every case.
  int base;
  // Lines for bases 2, 8, 10 and 16, or the message.
  std::vector<std::string> lines;
  // Empty on success; when it is set, lines is empty.
  std::string error;
};

// Cuts the text to 40 characters, because the case beyond the digit limit holds millions of them.
void PrintTo(const BaseCase& baseCase, std::ostream* os) {
  *os << "base " << baseCase.base << " " << quoted(baseCase.text.substr(0, 40));
}

std::vector<std::string> values(const Expected<std::vector<Row>>& rows) {
  std::vector<std::string> lines;
  // A failed conversion yields an empty list, which lets the test compare lines for both outcomes
  // without branching.
  for (const Row& row : rows.value_or(std::vector<Row>{})) lines.push_back(row.value);
  return lines;
}

class NumberBase : public testing::TestWithParam<BaseCase> {};

TEST_P(NumberBase, ShowsTheExactIntegerInEveryBaseOrTheMessage) {
  const Expected<std::vector<Row>> rows = convertNumberBase(GetParam().text, GetParam().base);
  EXPECT_EQ(messageOf(rows).value_or(""), GetParam().error);
  EXPECT_EQ(values(rows), GetParam().lines);
}

// Far beyond the range of a double, so only exact integer arithmetic can reproduce it.
const std::string kFourHundredNines(400, '9');

// A minus sign is kept in front of the magnitude, with no two's complement: -255 is -FF. Zero
// loses its sign. A prefix needs at least one valid digit, so "9" in base 8 fails while "102" in
// base 2 reads as 10, that is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberBase,
    testing::ValuesIn(std::vector<BaseCase>{
        {"255", 10, {"11111111", "377", "255", "FF"}, ""},
        {"-255", 10, {"-11111111", "-377", "-255", "-FF"}, ""},
        {"\u3000 +7 \n", 10, {"111", "7", "7", "7"}, ""},
        {"-0", 10, {"0", "0", "0", "0"}, ""},
        {"000", 8, {"0", "0", "0", "0"}, ""},
        // Base 16 takes an optional 0x after the sign, letters in either case.
        {"0x1F", 16, {"11111", "37", "31", "1F"}, ""},
        {"1F", 16, {"11111", "37", "31", "1F"}, ""},
        {"-0X1f", 16, {"-11111", "-37", "-31", "-1F"}, ""},
        {"ff", 16, {"11111111", "377", "255", "FF"}, ""},
        // The integer prefix counts; the rest is ignored.
        {"0x1F", 10, {"0", "0", "0", "0"}, ""},
        {"12abc", 10, {"1100", "14", "12", "C"}, ""},
        {"3.7", 10, {"11", "3", "3", "3"}, ""},
        {"1e3", 10, {"1", "1", "1", "1"}, ""},
        {"0b101", 2, {"0", "0", "0", "0"}, ""},
        {"102", 2, {"10", "2", "2", "2"}, ""},
        // Exact at any size, where doubles would round.
        {"1000000000000000000000",
         10,
         {"1101100011010111001001101011011100010111011110101000000000000000000000",
          "154327115334273650000000", "1000000000000000000000", "3635C9ADC5DEA00000"},
         ""},
        {"0xFFFFFFFFFFFFFFFF",
         16,
         {std::string(64, '1'), "1777777777777777777777", "18446744073709551615",
          "FFFFFFFFFFFFFFFF"},
         ""},
        {"-9007199254740993",
         10,
         {"-100000000000000000000000000000000000000000000000000001", "-400000000000000001",
          "-9007199254740993", "-20000000000001"},
         ""},
        {"", 10, {}, "请输入数字"},
        {" \t\u3000", 16, {}, "请输入数字"},
        {"9", 8, {}, "无效的数字格式"},
        {"-", 10, {}, "无效的数字格式"},
        {"0x", 16, {}, "无效的数字格式"},
        {"+-1", 10, {}, "无效的数字格式"},
        {"abc", 10, {}, "无效的数字格式"},
        {std::string(kMaxBaseDigits + 1, '7'), 8, {}, "数字过长：最多支持 4000000 位"},
    }));

TEST(NumberBase, FourHundredNinesStayExact) {
  const Expected<std::vector<Row>> rows = convertNumberBase(kFourHundredNines, 10);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[2].value, kFourHundredNines);
  // 10^400 - 1 needs 1329 bits; the hexadecimal line reads back to the same number.
  EXPECT_EQ((*rows)[0].value.size(), 1329u);
  // The hexadecimal row has no 0x, which base 16 accepts, so output can be fed back as input.
  const Expected<std::vector<Row>> back = convertNumberBase((*rows)[3].value, 16);
  EXPECT_EQ(back.value().at(2).value, kFourHundredNines);
}

TEST(NumberBase, LeadingZerosDoNotCountTowardsTheLimit) {
  // One character longer than the limit, yet only the final 1 counts.
  const std::string padded = std::string(kMaxBaseDigits, '0') + "1";
  EXPECT_EQ(convertNumberBase(padded, 10).value().at(3).value, "1");
  // Exactly the limit is still accepted; the table has the case with one digit more.
  EXPECT_TRUE(convertNumberBase(std::string(kMaxBaseDigits, 'f'), 16).has_value());
}

// Fixes the row order that the indexes 2 and 3 above depend on.
TEST(NumberBase, LabelsNameTheBases) {
  const Expected<std::vector<Row>> rows = convertNumberBase("1", 10);
  std::vector<std::string> labels;
  for (const Row& row : rows.value()) labels.push_back(row.label);
  EXPECT_EQ(labels, (std::vector<std::string>{
                        "二进制 (2):", "八进制 (8):", "十进制 (10):", "十六进制 (16):"}));
}

}  // namespace
}  // namespace quillbarn
