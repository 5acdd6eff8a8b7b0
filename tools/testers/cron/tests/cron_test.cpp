/*
 * Runs four tables of cases against the cron functions: run times, descriptions, refusal messages
 * and start times. A run-time case goes the whole way: it sets a zone, reads the start, parses the
 * expression, lists the runs and formats them back to text, so a slip at any stage shows as a
 * differing line. Description and message cases end after parsing, and start cases after reading
 * the instant. Tests that deal in local time create a TimeZone object first, because the same text
 * means another instant in another zone.
 */
#include "tools/testers/cron/cron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/quoted.h"
#include "tests/support/time_zone.h"

namespace quillbarn {
namespace {

// One schedule followed from one start. The length of `runs` also decides how many run times are
// requested, so adding an expected line lengthens the search.
struct RunsCase {
  const char* zone;
  std::string from;  // local time
  std::string expression;
  // Each text carries its UTC offset, the only thing that tells apart two runs at the same clock
  // time in a repeated hour.
  std::vector<std::string> runs;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case with it when a
// test fails, so it has to stay in the namespace of RunsCase.
void PrintTo(const RunsCase& c, std::ostream* out) {
  *out << c.zone << " " << c.from << " " << quoted(c.expression);
}

class CronRuns : public testing::TestWithParam<RunsCase> {};

// The expected times come from a brute force over every minute (every second for six fields)
// after the start, in Python's zoneinfo: across the spring gap a time is skipped, across the
// autumn repeat it comes twice, once in each offset.
TEST_P(CronRuns, AreTheLocalTimesThatMatch) {
  // Has to come before readCronStart, which reads the start as local time, and has to live to the
  // end of the body, since listing and formatting the runs use local time too.
  const TimeZone zone(GetParam().zone);
  const Expected<std::time_t> from = readCronStart(GetParam().from);
  // A failed ASSERT leaves the test body, so the dereference of `from` below is reached only with
  // a value.
  ASSERT_TRUE(from) << from.error().message;
  const Expected<CronSchedule> schedule = parseCron(GetParam().expression);
  ASSERT_TRUE(schedule) << schedule.error().message;
  std::vector<std::string> runs;
  // At least one run is requested even when none is expected; with a count of 0 the list would be
  // empty for any schedule, and the "0 0 30 2 *" case would prove nothing.
  for (const std::time_t when :
       nextCronRuns(*schedule, *from, std::max<std::size_t>(GetParam().runs.size(), 1))) {
    runs.push_back(formatCronRun(when, schedule->withSeconds));
  }
  // Compares the whole list, so a missing run, an extra one within the count or a wrong order
  // fails as well as a wrong time.
  EXPECT_EQ(runs, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Zones, CronRuns,
                         testing::ValuesIn(std::vector<RunsCase>{
                             {"America/New_York",
                              "2024-03-09T12:00",
                              "30 2 * * *",
                              {
                                  "2024-03-11 02:30 周一 UTC-04:00",
                                  "2024-03-12 02:30 周二 UTC-04:00",
                                  "2024-03-13 02:30 周三 UTC-04:00",
                              }},
                             {"America/New_York",
                              "2024-11-02T23:00",
                              "30 1 * * *",
                              {
                                  "2024-11-03 01:30 周日 UTC-04:00",
                                  "2024-11-03 01:30 周日 UTC-05:00",
                                  "2024-11-04 01:30 周一 UTC-05:00",
                              }},
                             {"America/New_York",
                              "2024-11-03T00:50",
                              "*/20 1 * * *",
                              {
                                  "2024-11-03 01:00 周日 UTC-04:00",
                                  "2024-11-03 01:20 周日 UTC-04:00",
                                  "2024-11-03 01:40 周日 UTC-04:00",
                                  "2024-11-03 01:00 周日 UTC-05:00",
                                  "2024-11-03 01:20 周日 UTC-05:00",
                                  "2024-11-03 01:40 周日 UTC-05:00",
                                  "2024-11-04 01:00 周一 UTC-05:00",
                              }},
                             {"Europe/Berlin",
                              "2024-03-31T01:58",
                              "59 * * * *",
                              {
                                  "2024-03-31 01:59 周日 UTC+01:00",
                                  "2024-03-31 03:59 周日 UTC+02:00",
                                  "2024-03-31 04:59 周日 UTC+02:00",
                              }},
                             {"Europe/Berlin",
                              "2024-10-27T02:30",
                              "*/15 2 * * *",
                              {
                                  "2024-10-27 02:45 周日 UTC+02:00",
                                  "2024-10-27 02:00 周日 UTC+01:00",
                                  "2024-10-27 02:15 周日 UTC+01:00",
                                  "2024-10-27 02:30 周日 UTC+01:00",
                                  "2024-10-27 02:45 周日 UTC+01:00",
                              }},
                             {"Europe/Berlin",
                              "2027-01-04T08:00",
                              "30 9 * * 1-5",
                              {
                                  "2027-01-04 09:30 周一 UTC+01:00",
                                  "2027-01-05 09:30 周二 UTC+01:00",
                                  "2027-01-06 09:30 周三 UTC+01:00",
                                  "2027-01-07 09:30 周四 UTC+01:00",
                                  "2027-01-08 09:30 周五 UTC+01:00",
                                  "2027-01-11 09:30 周一 UTC+01:00",
                                  "2027-01-12 09:30 周二 UTC+01:00",
                                  "2027-01-13 09:30 周三 UTC+01:00",
                                  "2027-01-14 09:30 周四 UTC+01:00",
                                  "2027-01-15 09:30 周五 UTC+01:00",
                              }},
                             {"Asia/Shanghai",
                              "2027-01-01T00:00",
                              "0 0 1,15 * MON",
                              {
                                  "2027-01-04 00:00 周一 UTC+08:00",
                                  "2027-01-11 00:00 周一 UTC+08:00",
                                  "2027-01-15 00:00 周五 UTC+08:00",
                                  "2027-01-18 00:00 周一 UTC+08:00",
                                  "2027-01-25 00:00 周一 UTC+08:00",
                                  "2027-02-01 00:00 周一 UTC+08:00",
                              }},
                             {"Asia/Shanghai",
                              "2027-01-01T00:00",
                              "0 0 */10 * MON",
                              {
                                  "2027-01-11 00:00 周一 UTC+08:00",
                                  "2027-02-01 00:00 周一 UTC+08:00",
                                  "2027-03-01 00:00 周一 UTC+08:00",
                                  "2027-05-31 00:00 周一 UTC+08:00",
                              }},
                             {"Asia/Shanghai",
                              "2027-01-01T00:00",
                              "0 0 29 2 *",
                              {
                                  "2028-02-29 00:00 周二 UTC+08:00",
                                  "2032-02-29 00:00 周日 UTC+08:00",
                              }},
                             {"America/New_York",
                              "2024-03-10T01:59:50",
                              "*/5 * * * * *",
                              {
                                  "2024-03-10 01:59:55 周日 UTC-05:00",
                                  "2024-03-10 03:00:00 周日 UTC-04:00",
                                  "2024-03-10 03:00:05 周日 UTC-04:00",
                                  "2024-03-10 03:00:10 周日 UTC-04:00",
                              }},
                             {"Europe/Berlin",
                              "2024-12-31T23:00",
                              "0 12 * DEC,JAN-FEB SUN,7",
                              {
                                  "2025-01-05 12:00 周日 UTC+01:00",
                                  "2025-01-12 12:00 周日 UTC+01:00",
                                  "2025-01-19 12:00 周日 UTC+01:00",
                              }},
                             {"America/New_York",
                              "2024-06-01T00:00",
                              "0 5/20 9-17/4 * * 1,3",
                              {
                                  "2024-06-03 09:05:00 周一 UTC-04:00",
                                  "2024-06-03 09:25:00 周一 UTC-04:00",
                                  "2024-06-03 09:45:00 周一 UTC-04:00",
                                  "2024-06-03 13:05:00 周一 UTC-04:00",
                                  "2024-06-03 13:25:00 周一 UTC-04:00",
                              }},
                             {"Asia/Shanghai", "2027-01-01T00:00", "0 0 30 2 *", {}},
                         }));

struct DescriptionCase {
  std::string expression;
  std::string description;
};

class CronDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(CronDescription, SaysWhenInChinese) {
  // No time zone is set here, as the expected texts hold only values taken from the fields.
  const Expected<CronSchedule> schedule = parseCron(GetParam().expression);
  ASSERT_TRUE(schedule) << schedule.error().message;
  EXPECT_EQ(schedule->description, GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Expressions, CronDescription,
                         testing::ValuesIn(std::vector<DescriptionCase>{
                             {"30 9 * * 1-5", "每周一至周五 09:30"},
                             {"  30\t9 * * mon-FRI ", "每周一至周五 09:30"},
                             {"* * * * *", "每分钟"},
                             {"*/15 * * * *", "每 15 分钟"},
                             {"0 * * * *", "每小时的 0 分"},
                             {"*/10 * * * * *", "每 10 秒"},
                             {"5 30 2 * * *", "每天 02:30:05"},
                             {"0 9-17/2 * JAN-MAR MON",
                              "1 至 3 月 每周一 9 至 17 点每 2 小时的 0 分"},
                             {"0 0 1,15 * 1", "每月 1 日、15 日或每周一 00:00"},
                             {"0 0 */10 * 1", "每月 每 10 天的每周一 00:00"},
                             {"0 12 * * */2", "每周日、周二、周四、周六 12:00"},
                             {"0 0 1 */3 *", "每 3 个月 1 日 00:00"},
                             {"5/15 8,20 * * *", "8 点、20 点的 5 分起每 15 分钟"},
                             {"@yearly", "1 月 1 日 00:00"},
                             {"@annually", "1 月 1 日 00:00"},
                             {"@monthly", "每月 1 日 00:00"},
                             {"@weekly", "每周日 00:00"},
                             {"@daily", "每天 00:00"},
                             {"@midnight", "每天 00:00"},
                             {"@hourly", "每小时的 0 分"},
                         }));

// An expression that must be refused, with the complete message, so a change of wording or
// punctuation in the parser has to be repeated here.
struct MessageCase {
  std::string expression;
  std::string message;
};

// Quoting keeps a blank expression, such as the first case, visible in a failure report.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << quoted(c.expression); }

class CronMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(CronMessage, NamesTheField) {
  const Expected<CronSchedule> schedule = parseCron(GetParam().expression);
  // Ends the test if the expression was accepted, because there is no error to read below in that
  // case.
  ASSERT_FALSE(schedule);
  EXPECT_EQ(schedule.error().message, GetParam().message);
}

// Field numbers count from 1 in the expression as written, so the minute is field 1 of five but
// seconds take that place among six. Weekdays go up to 7, a second Sunday, which makes 8 the first
// value refused. Names are the three-letter forms and belong to their own field: "JANUARY" fails,
// and so does "MON" as a day of the month. A range splits at its first dash, so "1-2-3" leaves
// "2-3" as the unreadable end and "-5" lacks its start. A number as long as 99999999999 still gets
// the range message, with its digits intact.
INSTANTIATE_TEST_SUITE_P(
    Expressions, CronMessage,
    testing::ValuesIn(std::vector<MessageCase>{
        {" ", "请输入 Cron 表达式，例如 30 9 * * 1-5"},
        {"1 2 3",
         "Cron 表达式应有 5 个字段（分钟 小时 日 月 星期）或 6 个字段（秒在最前），这里有 3 个"},
        {"1 2 3 4 5 6 7",
         "Cron 表达式应有 5 个字段（分钟 小时 日 月 星期）或 6 个字段（秒在最前），这里有 7 个"},
        {"0 24 * * *", "第 2 个字段（小时）：取值必须在 0 到 23 之间: 24"},
        {"60 0 0 * * *", "第 1 个字段（秒）：取值必须在 0 到 59 之间: 60"},
        {"0 0 0 * *", "第 3 个字段（日）：取值必须在 1 到 31 之间: 0"},
        {"0 0 * 13 *", "第 4 个字段（月）：取值必须在 1 到 12 之间: 13"},
        {"0 0 * * 8", "第 5 个字段（星期）：取值必须在 0 到 7 之间: 8"},
        {"99999999999 * * * *", "第 1 个字段（分钟）：取值必须在 0 到 59 之间: 99999999999"},
        {"0 0 * JANUARY *", "第 4 个字段（月）：无法识别的值: JANUARY"},
        {"0 0 * * MON-SUNDAY", "第 5 个字段（星期）：无法识别的值: SUNDAY"},
        {"0 0 MON * *", "第 3 个字段（日）：无法识别的值: MON"},
        {"1,,2 * * * *", "第 1 个字段（分钟）：列表中有空项"},
        {"1, * * * *", "第 1 个字段（分钟）：列表中有空项"},
        {"*/0 * * * *", "第 1 个字段（分钟）：步长必须是正整数: 0"},
        {"*/ * * * *", "第 1 个字段（分钟）：步长必须是正整数: "},
        {"*/-1 * * * *", "第 1 个字段（分钟）：步长必须是正整数: -1"},
        {"30-10 * * * *", "第 1 个字段（分钟）：范围的起点大于终点: 30-10"},
        {"5- * * * *", "第 1 个字段（分钟）：缺少数值"},
        {"-5 * * * *", "第 1 个字段（分钟）：缺少数值"},
        {"1-2-3 * * * *", "第 1 个字段（分钟）：无法识别的值: 2-3"},
        {"** * * * *", "第 1 个字段（分钟）：无法识别的值: **"},
        {"@reboot", "@reboot 在系统启动时执行，没有固定的执行时间"},
        {"@often", "无法识别的 @ 名称: @often"},
    }));

// As 0 stands for a refusal, a text meaning the instant 0 itself cannot be listed as a valid case.
struct StartCase {
  std::string text;
  std::time_t instant;  // 0 when refused
};

class CronStart : public testing::TestWithParam<StartCase> {};

// Local times in New York; the instants from Python's datetime.
TEST_P(CronStart, ReadsLocalAndZonedTimes) {
  // Gives the texts without an offset one fixed meaning; New York also supplies the skipped and
  // the repeated hour that the cases need.
  const TimeZone zone("America/New_York");
  const Expected<std::time_t> start = readCronStart(GetParam().text);
  if (GetParam().instant == 0) {
    ASSERT_FALSE(start);
    // A refusal has to quote the input at its end; the wording before it is left open.
    EXPECT_TRUE(start.error().message.ends_with(GetParam().text)) << start.error().message;
  } else {
    ASSERT_TRUE(start) << start.error().message;
    EXPECT_EQ(*start, GetParam().instant);
  }
}

// 09:30 on 15 January is 14:30 UTC, five hours later, which is 1705329000. An explicit offset
// overrides the local zone: in July, 09:30+08:00 comes 28800 seconds, or 8 hours, before 09:30Z.
// The repeated 01:30 in November is read with the summer offset, as 05:30 UTC; the later one would
// be 3600 seconds more. The refusals cover a skipped time, a day that February lacks, a date
// without a time, an offset that is not in ±HH:MM form and hour 25.
INSTANTIATE_TEST_SUITE_P(Texts, CronStart,
                         testing::ValuesIn(std::vector<StartCase>{
                             {"2024-01-15T09:30", 1705329000},
                             {"2024-01-15 09:30:15", 1705329015},
                             {"2024-07-15T09:30:00Z", 1721035800},
                             {"2024-07-15T09:30+08:00", 1721007000},
                             {"2024-11-03T01:30", 1730611800},  // the earlier of the two
                             {"2024-03-10T02:30", 0},           // skipped by the clocks
                             {"2024-02-30T00:00", 0},
                             {"2024-01-15", 0},
                             {"2024-01-15T09:30+8", 0},
                             {"2024-01-15T25:00", 0},
                         }));

}  // namespace
}  // namespace quillbarn
