/*
 * Runs convertDate on a table of texts, each under a chosen time zone, and compares the message
 * and three of the seven result rows with expected strings. The zone object is built before the
 * conversion, because convertDate takes no zone argument while local dates and texts without an
 * offset depend on it. Three groups share one test body: ISO forms, everyday local notations, and
 * moments around clock changes. The separate row tests at the end compare complete results, which
 * fixes the row order that the table test indexes into.
 */
#include "tools/converters/date/date.h"

#include <gtest/gtest.h>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tests/support/time_zone.h"

namespace quillbarn {
namespace {

// Local time equals UTC here, so these cases show how a text is read without any shift by the
// zone.
constexpr const char* kUtc = "UTC";
// Eight hours ahead of UTC in 2024, so local midnight falls at 16:00 UTC on the day before.
constexpr const char* kShanghai = "Asia/Shanghai";
// Five hours behind UTC in winter and four in daylight-saving time, so UTC midnight still belongs
// to the previous local date.
constexpr const char* kNewYork = "America/New_York";

// Expects a successful conversion, since it reads value() without checking. The strings are copied
// out, so the result stays usable after a temporary argument is gone, as in
// values(convertDate(...)).
std::vector<std::string> values(const Expected<std::vector<Row>>& rows) {
  std::vector<std::string> lines;
  for (const Row& row : rows.value()) lines.push_back(row.value);
  return lines;
}

// A case expects either rows or a message. For a message the three row fields stay empty and are
// not compared.
struct DateCase {
  const char* zone;
  std::string text;
  // Row 1 (local date), row 5 (ISO 8601 in UTC) and row 7 (milliseconds); or the message.
  const char* localDate;
  // Years outside 0000 to 9999 take a sign and six digits here, as in +010000-01-01, while the
  // local date drops the padding: 0999 shows as 999.
  const char* iso;
  // Kept as text because the rows are text; instants before 1970 are negative, down to
  // -8640000000000000.
  const char* milliseconds;
  // An empty string means success, because the test turns a missing message into "" before
  // comparing.
  const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DateCase. Without it a failing case would be listed as raw bytes instead of its zone and text.
void PrintTo(const DateCase& dateCase, std::ostream* os) {
  *os << dateCase.zone << " " << quoted(dateCase.text);
}

// Holds no state; its name ties the test body to the three instantiations below.
class Date : public testing::TestWithParam<DateCase> {};

TEST_P(Date, ReadsTheInstantAndShowsItInLocalAndUtcForms) {
  // Has to come before convertDate: the same "2024-01-15" shows 2024-01-15 in Shanghai but
  // 2024-01-14 in New York.
  const TimeZone zone(GetParam().zone);
  const Expected<std::vector<Row>> rows = convertDate(GetParam().text);
  // Checks both outcomes at once: an unexpected failure shows its message, and an unexpected
  // success shows "" against the expected message.
  EXPECT_EQ(messageOf(rows).value_or(""), GetParam().error);
  // A failed conversion has no rows to index. If success was expected, the comparison above has
  // already recorded the failure.
  if (!rows) return;
  // ASSERT rather than EXPECT, because the lines below index up to 6 and must not run on a shorter
  // list.
  ASSERT_EQ(rows->size(), 7u);
  EXPECT_EQ((*rows)[0].value, GetParam().localDate);
  // Index 4 is row 5 in the one-based numbering used in DateCase; AllSevenInOrder checks that the
  // ISO 8601 row stands there.
  EXPECT_EQ((*rows)[4].value, GetParam().iso);
  EXPECT_EQ((*rows)[6].value, GetParam().milliseconds);
}

// Expected for text that is not blank yet cannot be read as a date. Blank input, including the
// ideographic space U+3000, has a message of its own.
constexpr const char* kUnrecognised = "无法识别的日期格式";

// An offset is subtracted to reach UTC: 10:20+05:30 gives 04:50Z. Hour 24 is accepted only as
// exactly 24:00, meaning the next midnight, so 24:00 on the 15th in Shanghai is 16:00Z that day
// and local date the 16th. The range ends 100,000,000 days either side of 1970 and applies to the
// instant, not the written time: 08:00:00.001 in Shanghai is 00:00:00.001Z, one millisecond too
// late.
INSTANTIATE_TEST_SUITE_P(
    IsoForms, Date,
    testing::ValuesIn(std::vector<DateCase>{
        // A date alone is UTC midnight, whose local date depends on the zone.
        {kUtc, "2024-01-15", "2024-01-15", "2024-01-15T00:00:00.000Z", "1705276800000", ""},
        {kShanghai, "2024-01-15", "2024-01-15", "2024-01-15T00:00:00.000Z", "1705276800000", ""},
        {kNewYork, "2024-01-15", "2024-01-14", "2024-01-15T00:00:00.000Z", "1705276800000", ""},
        {kUtc, "2024-01", "2024-01-01", "2024-01-01T00:00:00.000Z", "1704067200000", ""},
        {kUtc, "2024", "2024-01-01", "2024-01-01T00:00:00.000Z", "1704067200000", ""},
        {kUtc, "2024-01-15T10:20:30Z", "2024-01-15", "2024-01-15T10:20:30.000Z", "1705314030000",
         ""},
        {kUtc, "2024-01-15T10:20+05:30", "2024-01-15", "2024-01-15T04:50:00.000Z", "1705294200000",
         ""},
        {kNewYork, "2024-01-15t10:20:30.5-00:00", "2024-01-15", "2024-01-15T10:20:30.500Z",
         "1705314030500", ""},
        // A date-time without offset is local time.
        {kShanghai, "2024-01-15T10:20", "2024-01-15", "2024-01-15T02:20:00.000Z", "1705285200000",
         ""},
        {kShanghai, "2024-01-15T24:00", "2024-01-16", "2024-01-15T16:00:00.000Z", "1705334400000",
         ""},
        // Digits beyond milliseconds are dropped.
        {kUtc, "2024-01-15T10:20:30.123987Z", "2024-01-15", "2024-01-15T10:20:30.123Z",
         "1705314030123", ""},
        {kUtc, "1969-12-31T23:59:59.999Z", "1969-12-31", "1969-12-31T23:59:59.999Z", "-1", ""},
        {kUtc, "0999-01-01", "999-01-01", "0999-01-01T00:00:00.000Z", "-30641760000000", ""},
        {kUtc, "0000-03-01", "0-03-01", "0000-03-01T00:00:00.000Z", "-62162035200000", ""},
        {kUtc, "-000001-12-31", "-1-12-31", "-000001-12-31T00:00:00.000Z", "-62167305600000", ""},
        {kUtc, "+010000-01-01", "10000-01-01", "+010000-01-01T00:00:00.000Z", "253402300800000",
         ""},
        // The ends of the instant range.
        {kUtc, "+275760-09-13T00:00:00Z", "275760-09-13", "+275760-09-13T00:00:00.000Z",
         "8640000000000000", ""},
        {kUtc, "-271821-04-20T00:00:00Z", "-271821-04-20", "-271821-04-20T00:00:00.000Z",
         "-8640000000000000", ""},
        {kUtc, "+275760-09-13T00:00:00.001Z", "", "", "", kUnrecognised},
        {kUtc, "-271821-04-19T23:59:59.999Z", "", "", "", kUnrecognised},
        {kShanghai, "+275760-09-13T08:00:00.001", "", "", "", kUnrecognised},
        {kUtc, "+999999-12-31", "", "", "", kUnrecognised},
        {kUtc, "-000000-01-01", "", "", "", kUnrecognised},
        {kUtc, "2024-13-01", "", "", "", kUnrecognised},
        {kUtc, "2024-00-10", "", "", "", kUnrecognised},
        {kUtc, "2024-01-32", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15T24:00:01", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15T23:60", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15T10:20+24:00", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15T10", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15Z", "", "", "", kUnrecognised},
        {kUtc, "20240115", "", "", "", kUnrecognised},
        // No numeric timestamps.
        {kUtc, "1705276800", "", "", "", kUnrecognised},
        {kUtc, "1705276800000", "", "", "", kUnrecognised},
        {kUtc, "", "", "", "", "请输入日期"},
        {kUtc, " \t\u3000", "", "", "", "请输入日期"},
    }));

// Dates in these notations mean local midnight, unlike the padded ISO date: "2024-1-5" in Shanghai
// is 16:00Z on the 4th. Slashes with the year last put the month first, so 15/01/2024 is refused
// for having month 15. A written Z or offset overrides the zone: 9:05 +08:00 is 01:05Z. On the
// twelve-hour clock 12:00 AM is 00:00 and 12:30 pm stays 12:30, while 13:00 PM is refused. Mixed
// separators and trailing words are refused too.
INSTANTIATE_TEST_SUITE_P(
    LocalNotations, Date,
    testing::ValuesIn(std::vector<DateCase>{
        {kShanghai, "01/15/2024", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000", ""},
        {kShanghai, "1/5/2024", "2024-01-05", "2024-01-04T16:00:00.000Z", "1704384000000", ""},
        {kShanghai, "2024/01/15", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000", ""},
        {kShanghai, "2024-1-5", "2024-01-05", "2024-01-04T16:00:00.000Z", "1704384000000", ""},
        {kShanghai, "2024.1.15", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000", ""},
        {kShanghai, "2024年1月15日", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000", ""},
        {kShanghai, "2024年01月15日 10:20", "2024-01-15", "2024-01-15T02:20:00.000Z",
         "1705285200000", ""},
        {kShanghai, "2024-01-15 10:20", "2024-01-15", "2024-01-15T02:20:00.000Z", "1705285200000",
         ""},
        {kShanghai, "2024-01-15  10:20:30.25", "2024-01-15", "2024-01-15T02:20:30.250Z",
         "1705285230250", ""},
        {kShanghai, "2024-01-15 10:20Z", "2024-01-15", "2024-01-15T10:20:00.000Z", "1705314000000",
         ""},
        {kShanghai, "2024/1/15 9:05 +08:00", "2024-01-15", "2024-01-15T01:05:00.000Z",
         "1705280700000", ""},
        {kShanghai, "Jan 15 2024", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000", ""},
        {kShanghai, "january 15, 2024", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000",
         ""},
        {kShanghai, "15 Jan 2024", "2024-01-15", "2024-01-14T16:00:00.000Z", "1705248000000", ""},
        {kShanghai, "15 Sept. 2024", "2024-09-15", "2024-09-14T16:00:00.000Z", "1726329600000", ""},
        {kUtc, "Jan 15, 2024 12:00 AM", "2024-01-15", "2024-01-15T00:00:00.000Z", "1705276800000",
         ""},
        {kUtc, "Jan 15, 2024 12:30 pm", "2024-01-15", "2024-01-15T12:30:00.000Z", "1705321800000",
         ""},
        {kUtc, "Jan 15, 2024 3:04:05PM", "2024-01-15", "2024-01-15T15:04:05.000Z", "1705331045000",
         ""},
        {kUtc, "2024-02-29 00:00", "2024-02-29", "2024-02-29T00:00:00.000Z", "1709164800000", ""},
        // A day the month does not have is no date, never a day of the next month.
        {kUtc, "2024-02-30", "", "", "", kUnrecognised},
        {kUtc, "2023-02-29", "", "", "", kUnrecognised},
        {kUtc, "2024/04/31", "", "", "", kUnrecognised},
        {kUtc, "02/30/2024", "", "", "", kUnrecognised},
        {kUtc, "2023年2月29日", "", "", "", kUnrecognised},
        {kUtc, "Feb 30 2024", "", "", "", kUnrecognised},
        {kUtc, "15/01/2024", "", "", "", kUnrecognised},
        {kUtc, "Jan 15 2024 13:00 PM", "", "", "", kUnrecognised},
        {kUtc, "2024/01-15", "", "", "", kUnrecognised},
        {kUtc, "Janu 15 2024", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15 10", "", "", "", kUnrecognised},
        {kUtc, "2024-01-15 10:20 tomorrow", "", "", "", kUnrecognised},
        {kUtc, "tomorrow", "", "", "", kUnrecognised},
    }));

// New York moves its clocks at 02:00 on 10 March 2024 (to 03:00) and on 3 November 2024 (back
// to 01:00).
INSTANTIATE_TEST_SUITE_P(
    DaylightSaving, Date,
    testing::ValuesIn(std::vector<DateCase>{
        {kNewYork, "2024-03-09 12:00", "2024-03-09", "2024-03-09T17:00:00.000Z", "1710003600000",
         ""},
        {kNewYork, "2024-03-10 01:59", "2024-03-10", "2024-03-10T06:59:00.000Z", "1710053940000",
         ""},
        {kNewYork, "2024-03-10 03:00", "2024-03-10", "2024-03-10T07:00:00.000Z", "1710054000000",
         ""},
        {kNewYork, "2024-03-10T12:00", "2024-03-10", "2024-03-10T16:00:00.000Z", "1710086400000",
         ""},
        // 02:30 does not exist that night: read with the offset before the change, as 03:30.
        {kNewYork, "2024-03-10 02:30", "2024-03-10", "2024-03-10T07:30:00.000Z", "1710055800000",
         ""},
        // 01:30 happens twice: the earlier, still in daylight-saving time.
        {kNewYork, "2024-11-03 01:30", "2024-11-03", "2024-11-03T05:30:00.000Z", "1730611800000",
         ""},
        {kNewYork, "2024-11-03 02:30", "2024-11-03", "2024-11-03T07:30:00.000Z", "1730619000000",
         ""},
        {kNewYork, "11/4/2024", "2024-11-04", "2024-11-04T05:00:00.000Z", "1730696400000", ""},
        // Local dates on either side of midnight follow the offset of the moment.
        {kNewYork, "2024-07-01T03:59:59Z", "2024-06-30", "2024-07-01T03:59:59.000Z",
         "1719806399000", ""},
        {kNewYork, "2024-07-01T04:00:00Z", "2024-07-01", "2024-07-01T04:00:00.000Z",
         "1719806400000", ""},
        {kShanghai, "2024-06-30T16:00:00Z", "2024-07-01", "2024-06-30T16:00:00.000Z",
         "1719763200000", ""},
        // China kept summer time from 1986 to 1991.
        {kShanghai, "1988-07-01 12:00", "1988-07-01", "1988-07-01T03:00:00.000Z", "583729200000",
         ""},
    }));

// Guards the positions that the table test relies on: a row inserted or moved would make its
// indexes 0, 4 and 6 read other values.
TEST(DateRows, AllSevenInOrder) {
  const TimeZone zone(kShanghai);
  // UTC midnight is 08:00 in Shanghai, so the four local rows still show the 15th.
  const Expected<std::vector<Row>> rows = convertDate("2024-01-15");
  std::vector<std::string> labels;
  for (const Row& row : rows.value()) labels.push_back(row.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"YYYY-MM-DD:", "YYYY/MM/DD:", "DD/MM/YYYY:", "MM/DD/YYYY:",
                                      "ISO 8601:", "Unix 时间戳 (秒):", "Unix 时间戳 (毫秒):"}));
  // Day and month differ, 15 and 01, so swapping the DD/MM and MM/DD rows would be noticed. The
  // seconds row is the milliseconds row divided by 1000.
  EXPECT_EQ(values(rows),
            (std::vector<std::string>{"2024-01-15", "2024/01/15", "15/01/2024", "01/15/2024",
                                      "2024-01-15T00:00:00.000Z", "1705276800", "1705276800000"}));
}

// The instant lies 999 ms before 1970. Rounding down gives -1 second, where plain integer division
// of -999 by 1000 would give 0.
TEST(DateRows, SecondsRoundDownBefore1970) {
  const TimeZone zone(kUtc);
  EXPECT_EQ(values(convertDate("1969-12-31T23:59:59.001Z")),
            (std::vector<std::string>{"1969-12-31", "1969/12/31", "31/12/1969", "12/31/1969",
                                      "1969-12-31T23:59:59.001Z", "-1", "-999"}));
}

}  // namespace
}  // namespace quillbarn
