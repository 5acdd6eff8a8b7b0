/*
 * Checks timestamp conversion from text to displayed rows, and back again for columns. Most tests
 * are tables: each case goes through convertTimestamp or instantRows and its rows or message are
 * compared as exact text. Tests whose results depend on local time first construct a TimeZone,
 * because the local rows and dates without a zone follow the zone in force. The current time is
 * always passed in as a fixed Instant, so no expected value depends on when the tests run.
 */
#include "tools/converters/timestamp/timestamp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tests/support/time_zone.h"

namespace quillbarn {
namespace {

// The rows before the relative one, as Python's datetime, zoneinfo and email.utils.format_datetime
// give them (generated with a script over the same values).
struct RowsCase {
  // Zone in force for the case. It affects the local, RFC 2822, weekday, day-of-year and ISO week
  // rows, while the UTC, ISO 8601 and Unix rows depend on the instant alone.
  const char* zone;
  std::string text;
  const char* unit;
  // The rows in the order instantRows builds them, without the last one. Adding or moving a row
  // there means changing every case here.
  std::vector<std::string> values;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it when a test
// fails, so it has to stay in the namespace of RowsCase.
void PrintTo(const RowsCase& c, std::ostream* out) {
  *out << c.zone << " " << quoted(c.text) << " " << c.unit;
}

class TimestampRows : public testing::TestWithParam<RowsCase> {};

// Compares the whole list at once, so a missing, extra or reordered row fails as well as a wrong
// value.
TEST_P(TimestampRows, MatchPythonsDatetime) {
  // Has to come before the conversion, which uses the zone both to read dates without one and to
  // write the local rows.
  const TimeZone zone(GetParam().zone);
  // The unit code is dereferenced without a check, so a case must use one of the codes
  // timestampUnit knows. The instant given as now affects just the row that is dropped below.
  const Expected<std::vector<Row>> rows =
      convertTimestamp(GetParam().text, *timestampUnit(GetParam().unit), Instant{0, 0});
  // An assertion rather than an expectation, because the loop below dereferences the result.
  ASSERT_TRUE(rows) << rows.error().message;
  std::vector<std::string> values;
  for (const Row& row : *rows) values.push_back(row.value);
  // Drops the relative row, which depends on now and has its own cases in TimestampRelative.
  values.pop_back();
  EXPECT_EQ(values, GetParam().values);
}

// Several rows sit on a boundary. 99999999999 has 11 digits and is seconds, while 100000000000 has
// 12 and is milliseconds, in 1973. -1.5 seconds is held as -2 s plus 500000000 ns, so its seconds
// row says -2 and its milliseconds row -1500. 07:30Z on 2024-03-10 falls just after New York moved
// its clocks forward, hence 03:30 at -04:00. A bare date is midnight UTC, which is still the
// previous day in New York, and that Saturday belongs to week 53 of 2020.
INSTANTIATE_TEST_SUITE_P(
    Reference, TimestampRows,
    testing::ValuesIn(std::vector<RowsCase>{
        {"Asia/Shanghai",
         "1717000000",
         "auto",
         {"2024-05-30 00:26:40 (UTC+08:00)", "2024-05-29 16:26:40", "2024-05-29T16:26:40Z",
          "Thu, 30 May 2024 00:26:40 +0800", "1717000000", "1717000000000", "1717000000000000",
          "1717000000000000000", "星期四", "第 151 天", "2024-W22-4"}},
        {"Asia/Shanghai",
         "1717000000123",
         "auto",
         {"2024-05-30 00:26:40.123 (UTC+08:00)", "2024-05-29 16:26:40.123",
          "2024-05-29T16:26:40.123Z", "Thu, 30 May 2024 00:26:40 +0800", "1717000000",
          "1717000000123", "1717000000123000", "1717000000123000000", "星期四", "第 151 天",
          "2024-W22-4"}},
        {"UTC",
         "1717000000123456",
         "auto",
         {"2024-05-29 16:26:40.123456 (UTC+00:00)", "2024-05-29 16:26:40.123456",
          "2024-05-29T16:26:40.123456Z", "Wed, 29 May 2024 16:26:40 +0000", "1717000000",
          "1717000000123", "1717000000123456", "1717000000123456000", "星期三", "第 150 天",
          "2024-W22-3"}},
        {"UTC",
         "1717000000123456789",
         "auto",
         {"2024-05-29 16:26:40.123456789 (UTC+00:00)", "2024-05-29 16:26:40.123456789",
          "2024-05-29T16:26:40.123456789Z", "Wed, 29 May 2024 16:26:40 +0000", "1717000000",
          "1717000000123", "1717000000123456", "1717000000123456789", "星期三", "第 150 天",
          "2024-W22-3"}},
        {"UTC",
         "-1",
         "auto",
         {"1969-12-31 23:59:59 (UTC+00:00)", "1969-12-31 23:59:59", "1969-12-31T23:59:59Z",
          "Wed, 31 Dec 1969 23:59:59 +0000", "-1", "-1000", "-1000000", "-1000000000", "星期三",
          "第 365 天", "1970-W01-3"}},
        {"America/New_York",
         "-1.5",
         "s",
         {"1969-12-31 18:59:58.500 (UTC-05:00)", "1969-12-31 23:59:58.500",
          "1969-12-31T23:59:58.500Z", "Wed, 31 Dec 1969 18:59:58 -0500", "-2", "-1500", "-1500000",
          "-1500000000", "星期三", "第 365 天", "1970-W01-3"}},
        {"UTC",
         "0",
         "auto",
         {"1970-01-01 00:00:00 (UTC+00:00)", "1970-01-01 00:00:00", "1970-01-01T00:00:00Z",
          "Thu, 01 Jan 1970 00:00:00 +0000", "0", "0", "0", "0", "星期四", "第 1 天",
          "1970-W01-4"}},
        {"UTC",
         "1717000000",
         "ms",
         {"1970-01-20 20:56:40 (UTC+00:00)", "1970-01-20 20:56:40", "1970-01-20T20:56:40Z",
          "Tue, 20 Jan 1970 20:56:40 +0000", "1717000", "1717000000", "1717000000000",
          "1717000000000000", "星期二", "第 20 天", "1970-W04-2"}},
        {"UTC",
         "99999999999",
         "auto",
         {"5138-11-16 09:46:39 (UTC+00:00)", "5138-11-16 09:46:39", "5138-11-16T09:46:39Z",
          "Wed, 16 Nov 5138 09:46:39 +0000", "99999999999", "99999999999000", "99999999999000000",
          "99999999999000000000", "星期三", "第 320 天", "5138-W46-3"}},
        {"UTC",
         "100000000000",
         "auto",
         {"1973-03-03 09:46:40 (UTC+00:00)", "1973-03-03 09:46:40", "1973-03-03T09:46:40Z",
          "Sat, 03 Mar 1973 09:46:40 +0000", "100000000", "100000000000", "100000000000000",
          "100000000000000000", "星期六", "第 62 天", "1973-W09-6"}},
        {"UTC",
         "253402300799",
         "s",
         {"9999-12-31 23:59:59 (UTC+00:00)", "9999-12-31 23:59:59", "9999-12-31T23:59:59Z",
          "Fri, 31 Dec 9999 23:59:59 +0000", "253402300799", "253402300799000",
          "253402300799000000", "253402300799000000000", "星期五", "第 365 天", "9999-W52-5"}},
        {"America/New_York",
         "2024-03-10T07:30:00Z",
         "auto",
         {"2024-03-10 03:30:00 (UTC-04:00)", "2024-03-10 07:30:00", "2024-03-10T07:30:00Z",
          "Sun, 10 Mar 2024 03:30:00 -0400", "1710055800", "1710055800000", "1710055800000000",
          "1710055800000000000", "星期日", "第 70 天", "2024-W10-7"}},
        {"America/New_York",
         "2021-01-03",
         "auto",
         {"2021-01-02 19:00:00 (UTC-05:00)", "2021-01-03 00:00:00", "2021-01-03T00:00:00Z",
          "Sat, 02 Jan 2021 19:00:00 -0500", "1609632000", "1609632000000", "1609632000000000",
          "1609632000000000000", "星期六", "第 2 天", "2020-W53-6"}},
        {"UTC",
         "2024-05-29T16:26:40.123456789Z",
         "auto",
         {"2024-05-29 16:26:40.123456789 (UTC+00:00)", "2024-05-29 16:26:40.123456789",
          "2024-05-29T16:26:40.123456789Z", "Wed, 29 May 2024 16:26:40 +0000", "1717000000",
          "1717000000123", "1717000000123456", "1717000000123456789", "星期三", "第 150 天",
          "2024-W22-3"}},
        {"Asia/Shanghai",
         "Wed, 29 May 2024 08:26:40 GMT",
         "auto",
         {"2024-05-29 16:26:40 (UTC+08:00)", "2024-05-29 08:26:40", "2024-05-29T08:26:40Z",
          "Wed, 29 May 2024 16:26:40 +0800", "1716971200", "1716971200000", "1716971200000000",
          "1716971200000000000", "星期三", "第 150 天", "2024-W22-3"}},
        {"UTC",
         "Tue, 1 Jul 2003 10:52:37 +0200",
         "auto",
         {"2003-07-01 08:52:37 (UTC+00:00)", "2003-07-01 08:52:37", "2003-07-01T08:52:37Z",
          "Tue, 01 Jul 2003 08:52:37 +0000", "1057049557", "1057049557000", "1057049557000000",
          "1057049557000000000", "星期二", "第 182 天", "2003-W27-2"}},
        {"UTC",
         "1 Jul 03 10:52 EST",
         "auto",
         {"2003-07-01 15:52:00 (UTC+00:00)", "2003-07-01 15:52:00", "2003-07-01T15:52:00Z",
          "Tue, 01 Jul 2003 15:52:00 +0000", "1057074720", "1057074720000", "1057074720000000",
          "1057074720000000000", "星期二", "第 182 天", "2003-W27-2"}},
        {"UTC",
         "0001-01-01",
         "auto",
         {"0001-01-01 00:00:00 (UTC+00:00)", "0001-01-01 00:00:00", "0001-01-01T00:00:00Z",
          "Mon, 01 Jan 0001 00:00:00 +0000", "-62135596800", "-62135596800000",
          "-62135596800000000", "-62135596800000000000", "星期一", "第 1 天", "0001-W01-1"}},
    }));

// Beyond Python's years 1 to 9999: the ends of the range, exact to the nanosecond.
TEST(Timestamp, ReachesBothEndsOfTheRangeExactly) {
  // UTC keeps the local rows equal to the UTC ones, so no zone offset moves the dates at the
  // limits.
  const TimeZone zone("UTC");
  const Instant now{0, 0};
  const std::vector<Row> last =
      convertTimestamp("8640000000000", TimestampUnit::kSeconds, now).value();
  // Rows are picked by position: 2 is ISO 8601, 3 RFC 2822, 4 Unix seconds and 7 Unix nanoseconds.
  // Years beyond four digits are written with a sign and six digits.
  EXPECT_EQ(last[2].value, "+275760-09-13T00:00:00Z");
  // RFC 2822 output has no form for year 275760, so the row holds a dash while the other rows are
  // still filled.
  EXPECT_EQ(last[3].value, "-");
  // This value has 22 digits and does not fit 64 bits, which is why the Unix rows are put together
  // as text.
  EXPECT_EQ(last[7].value, "8640000000000000000000");
  // With 22 digits kAuto chooses nanoseconds, and 22 is also the longest number the reader lets
  // through.
  const std::vector<Row> first =
      convertTimestamp("-8640000000000000000000", TimestampUnit::kAuto, now).value();
  EXPECT_EQ(first[2].value, "-271821-04-20T00:00:00Z");
  EXPECT_EQ(first[4].value, "-8640000000000");
  // One nanosecond after the first instant. It is stored as -8640000000000 s plus 1 ns, so the
  // seconds row rounds down to the limit itself while the nanoseconds row gives back the exact
  // input.
  const std::vector<Row> nanosecond =
      convertTimestamp("-8639999999999999999999", TimestampUnit::kAuto, now).value();
  EXPECT_EQ(nanosecond[2].value, "-271821-04-20T00:00:00.000000001Z");
  EXPECT_EQ(nanosecond[4].value, "-8640000000000");
  EXPECT_EQ(nanosecond[7].value, "-8639999999999999999999");
}

// An input that must be refused, with the complete message the user sees for it.
struct FailureCase {
  std::string text;
  const char* unit;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << quoted(c.text) << " " << c.unit; }

class TimestampFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(TimestampFailures, NameTheFault) {
  const Expected<std::vector<Row>> rows =
      convertTimestamp(GetParam().text, *timestampUnit(GetParam().unit), Instant{0, 0});
  // If there is no message, the comparison is made with an empty string, which no case expects, so
  // an input that is wrongly accepted fails here.
  EXPECT_EQ(messageOf(rows).value_or(""), GetParam().message);
}

// These repeat the texts of timestamp.cpp on purpose, so that a changed wording there shows up as
// a failure.
constexpr const char* kUnrecognised = "无法识别的时间戳或日期";
constexpr const char* kOutOfRange = "时间戳超出可表示的范围";

// The precision limit depends on the unit: seconds take nine decimals, microseconds three and
// nanoseconds none, so 1.0001 us and 1.5 ns are refused. The range cases go one nanosecond past
// the upper end and one second past the lower end. The 32-digit number is refused by its length,
// before it is turned into an integer.
INSTANTIATE_TEST_SUITE_P(Cases, TimestampFailures,
                         testing::ValuesIn(std::vector<FailureCase>{
                             {"", "auto", "请输入时间戳或日期"},
                             {" \t ", "auto", "请输入时间戳或日期"},
                             {"abc", "auto", kUnrecognised},
                             {"1e9", "auto", kUnrecognised},
                             {"12 34", "auto", kUnrecognised},
                             {"1.", "auto", kUnrecognised},
                             {"--1", "auto", kUnrecognised},
                             {"Fri, 30 Feb 2024 08:00:00 GMT", "auto", kUnrecognised},
                             {"Wed, 29 May 2024 08:26:40 +2400x", "auto", kUnrecognised},
                             {"Xyz, 29 May 2024 08:26:40 GMT", "auto", kUnrecognised},
                             {"1.0000000001", "s", "小数位数超出纳秒精度"},
                             {"1.0001", "us", "小数位数超出纳秒精度"},
                             {"1.5", "ns", "小数位数超出纳秒精度"},
                             {"8640000000000.000000001", "s", kOutOfRange},
                             {"-8640000000001", "s", kOutOfRange},
                             {"99999999999999999999999999999999", "auto", kOutOfRange},
                         }));

TEST(Timestamp, ReadsTheChosenUnitWhateverTheSize) {
  // As 13 digits this would be milliseconds under kAuto. Read as the seconds asked for, it lies
  // beyond 8640000000000.
  EXPECT_EQ(messageOf(readInstant("9717000000123", TimestampUnit::kSeconds)).value_or(""),
            kOutOfRange);
  // Ten digits would be seconds under kAuto; as nanoseconds they are 1 s and 717000000 ns.
  EXPECT_EQ(readInstant("1717000000", TimestampUnit::kNanoseconds).value(),
            (Instant{1, 717000000}));
  // Leading zeros do not count towards the size, so these 21 characters are a 10-digit number of
  // seconds.
  EXPECT_EQ(readInstant("000000000001717000000", TimestampUnit::kAuto).value(),
            (Instant{1717000000, 0}));
  // 1.25 ms is 1250000 ns; the plus sign is accepted and dropped.
  EXPECT_EQ(readInstant("+1.25", TimestampUnit::kMilliseconds).value(), (Instant{0, 1250000}));
}

// An instant and its expected distance from the fixed now of the test below.
struct RelativeCase {
  Instant instant;
  const char* text;
};

class TimestampRelative : public testing::TestWithParam<RelativeCase> {};

TEST_P(TimestampRelative, CountsWholeUnitsTowardsZero) {
  // The half second lets cases differ from now by a fraction in either direction.
  const Instant now{1717000000, 500000000};
  EXPECT_EQ(instantRows(GetParam().instant, now).back().value, GetParam().text);
}

// 60.4 s against 0.5 s is 59.9 s, which counts as 59 in both directions, and anything less than a
// second away is 刚刚. One second short of four hours is still 3 小时. Months count as 30 days and
// years as 365, so 45 days give 1 个月 and 400 days 1 年.
INSTANTIATE_TEST_SUITE_P(Cases, TimestampRelative,
                         testing::ValuesIn(std::vector<RelativeCase>{
                             {{1717000000, 500000000}, "刚刚"},
                             {{1717000000, 900000000}, "刚刚"},
                             {{1717000000, 0}, "刚刚"},
                             {{1717000060, 400000000}, "59 秒后"},
                             {{1716999940, 600000000}, "59 秒前"},
                             {{1717000000 - 3 * 3600, 500000000}, "3 小时前"},
                             {{1717000000 - 4 * 3600 + 1, 500000000}, "3 小时前"},
                             {{1717000000 + 86400, 500000000}, "1 天后"},
                             {{1717000000 - 45 * 86400, 500000000}, "1 个月前"},
                             {{1717000000 + 400 * 86400, 500000000}, "1 年后"},
                         }));

TEST(TimestampColumn, ConvertsEachLineTheOtherWay) {
  const TimeZone zone("Asia/Shanghai");
  // Covers a CRLF ending, an empty line that stays empty, a date without a zone read as Shanghai
  // time, and a unit chosen separately for each number. The trailing newline of the input adds no
  // line to the result.
  EXPECT_EQ(convertTimestampColumn("1717000000\r\n\n2024-05-30 00:26:40\n1717000000123\n",
                                   TimestampUnit::kAuto)
                .value(),
            "2024-05-30 00:26:40\n\n1717000000\n2024-05-30 00:26:40.123");
  // With a unit given, dates are written in that unit: half a second after the epoch is 500 ms.
  EXPECT_EQ(convertTimestampColumn("Wed, 29 May 2024 16:26:40 GMT\n1970-01-01T00:00:00.5Z",
                                   TimestampUnit::kMilliseconds)
                .value(),
            "1717000000000\n500");
  // One bad line fails the whole column, and the message counts lines from 1.
  EXPECT_EQ(messageOf(convertTimestampColumn("1\nabc\n3", TimestampUnit::kAuto)).value_or(""),
            "第 2 行：无法识别的时间戳或日期");
  // Surrounding white space is ignored, so a newline counts when it stands between two values.
  EXPECT_TRUE(isTimestampColumn(" 1\n2 "));
  // A single value with line breaks around it is not a column.
  EXPECT_FALSE(isTimestampColumn("\n1\n"));
}

}  // namespace
}  // namespace quillbarn
