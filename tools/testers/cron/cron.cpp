/*
 * Parses cron expressions, describes them in Chinese and finds their coming run times in the local
 * time zone. parseCron splits the text into fields, and each becomes a set of allowed values plus
 * a phrase; the sets make the schedule and the phrases its description. nextCronRuns walks the
 * calendar day by day and turns matching wall-clock times into instants, dealing with hours that a
 * change of offset skips or repeats. readCronStart uses the same conversion for a typed start
 * time, and formatCronRun writes an instant back as local time.
 */
#include "tools/testers/cron/cron.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/time/civil_days.h"

namespace quillbarn {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {"SUN", "MON", "TUE", "WED",
                                                           "THU", "FRI", "SAT"};
constexpr std::array<std::string_view, 7> kWeekdayWords = {"日", "一", "二", "三",
                                                           "四", "五", "六"};
constexpr std::int64_t kSecondsPerDay = 86400;
// 10980 days, about thirty years. It ends the search for a schedule that matches no date, such as
// 30 February, and still reaches 29 February across the eight years that can part two leap years.
constexpr std::int64_t kSearchDays = 30 * 366;

// The order matters: suffix and everyStep use these values as indexes into their tables.
enum class Unit { kSecond, kMinute, kHour, kDay, kMonth, kWeekday };

struct FieldSpec {
  Unit unit;
  const char* name;
  int min;
  int max;
};

constexpr FieldSpec kSecondField{Unit::kSecond, "秒", 0, 59};
// In the order of a five-field expression. Weekdays go up to 7 because both 0 and 7 mean Sunday.
constexpr FieldSpec kFieldSpecs[] = {{Unit::kMinute, "分钟", 0, 59},
                                     {Unit::kHour, "小时", 0, 23},
                                     {Unit::kDay, "日", 1, 31},
                                     {Unit::kMonth, "月", 1, 12},
                                     {Unit::kWeekday, "星期", 0, 7}};

// What one field allows. Bit n of `values` stands for the value n; the largest is 59, so 64 bits
// hold any field.
struct Field {
  std::uint64_t values = 0;
  std::optional<int> single;  // the one value of a field written as just that value
  std::string phrase;         // its items in Chinese: "1 至 5"
};

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// How one value reads in a phrase: weekdays by their Chinese name.
std::string valueWord(const FieldSpec& spec, int value) {
  // The remainder gives 7 the same name as 0.
  if (spec.unit == Unit::kWeekday) return "周" + std::string(kWeekdayWords[value % 7]);
  return std::to_string(value);
}

// What follows a value or a range: "9 点", "周一至周五".
std::string_view suffix(Unit unit) {
  constexpr std::string_view kSuffixes[] = {" 秒", " 分", " 点", " 日", " 月", ""};
  return kSuffixes[static_cast<int>(unit)];
}

// "每 15 分钟".
std::string everyStep(Unit unit, int step) {
  constexpr std::string_view kUnits[] = {" 秒", " 分钟", " 小时", " 天", " 个月", " 天"};
  return "每 " + std::to_string(step) + std::string(kUnits[static_cast<int>(unit)]);
}

Expected<int> readValue(const FieldSpec& spec, std::string_view text) {
  if (text.empty()) return failure("缺少数值");
  if (allDigits(text)) {
    // Four digits at most reach std::stoi, which therefore cannot overflow. Longer text becomes
    // -1, which is below every minimum and so gets the range message.
    const int value = text.size() <= 4 ? std::stoi(std::string(text)) : -1;
    if (value < spec.min || value > spec.max) {
      return failure("取值必须在 " + std::to_string(spec.min) + " 到 " + std::to_string(spec.max) +
                     " 之间: " + std::string(text));
    }
    return value;
  }
  // Month and weekday names are matched in any case, and whole: "mon" is accepted, "monday" is
  // not.
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (spec.unit == Unit::kMonth) {
    const auto found = std::find(kMonthNames.begin(), kMonthNames.end(), upper);
    if (found != kMonthNames.end()) return static_cast<int>(found - kMonthNames.begin()) + 1;
  }
  if (spec.unit == Unit::kWeekday) {
    const auto found = std::find(kWeekdayNames.begin(), kWeekdayNames.end(), upper);
    if (found != kWeekdayNames.end()) return static_cast<int>(found - kWeekdayNames.begin());
  }
  return failure("无法识别的值: " + std::string(text));
}

// One item of a list: "*", "V", "A-B", each with an optional "/STEP" ("V/STEP" runs to the end).
Expected<> readItem(const FieldSpec& spec, std::string_view item, Field& field) {
  if (item.empty()) return failure("列表中有空项");
  std::string_view range = item;
  int step = 1;
  const std::size_t slash = item.find('/');
  if (slash != std::string_view::npos) {
    range = item.substr(0, slash);
    const std::string_view stepText = item.substr(slash + 1);
    const bool digits = stepText.size() <= 4 && allDigits(stepText);
    // Text that is not a number, is too long or is zero comes out as 0 and is refused; a step of
    // zero would keep the loop below from ending.
    step = digits ? std::stoi(std::string(stepText)) : 0;
    if (step == 0) return failure("步长必须是正整数: " + std::string(stepText));
  }
  // The whole range of the field is the starting point, and the forms below narrow it. "V/STEP"
  // leaves `last` alone, so "10/20" in the minutes gives 10, 30 and 50.
  int first = spec.min;
  int last = spec.max;
  std::string phrase;
  if (range == "*") {
    if (spec.unit == Unit::kWeekday) last = 6;
    if (slash != std::string_view::npos) phrase = everyStep(spec.unit, step);
  } else {
    const std::size_t dash = range.find('-');
    // Without a dash, substr takes the whole range, so this reads a lone value too.
    const Expected<int> from = readValue(spec, range.substr(0, dash));
    if (!from) return failure(from.error());
    first = *from;
    if (dash != std::string_view::npos) {
      const Expected<int> to = readValue(spec, range.substr(dash + 1));
      if (!to) return failure(to.error());
      last = *to;
      // Ranges do not wrap round. "5-7" covers Friday to Sunday, but "SAT-SUN" is refused because
      // the name SUN reads as 0.
      if (first > last) return failure("范围的起点大于终点: " + std::string(range));
      const std::string_view through = spec.unit == Unit::kWeekday ? "至" : " 至 ";
      phrase = valueWord(spec, first) + std::string(through) + valueWord(spec, last) +
               std::string(suffix(spec.unit));
      if (slash != std::string_view::npos) phrase += everyStep(spec.unit, step);
    } else if (slash == std::string_view::npos) {
      last = first;
      phrase = valueWord(spec, first) + std::string(suffix(spec.unit));
    } else {
      phrase = valueWord(spec, first) + std::string(suffix(spec.unit)) + "起" +
               everyStep(spec.unit, step);
    }
  }
  // "*/2" of the weekdays is Sunday, Tuesday, … rather than every other day: name them.
  if (spec.unit == Unit::kWeekday && slash != std::string_view::npos) phrase.clear();
  // Weekday 7 is folded onto bit 0, so "5-7" sets bits 5, 6 and 0. Items are added to the same
  // set, and a value listed twice changes nothing there.
  for (int value = first; value <= last; value += step) {
    field.values |= std::uint64_t{1} << (spec.unit == Unit::kWeekday ? value % 7 : value);
    if (spec.unit == Unit::kWeekday && slash != std::string_view::npos) {
      phrase += (phrase.empty() ? "" : "、") + valueWord(spec, value);
    }
  }
  if (!field.phrase.empty()) field.phrase += "、";
  field.phrase += phrase;
  return {};
}

Expected<Field> readField(const FieldSpec& spec, std::string_view text) {
  Field field;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // At the last item comma is npos, and the huge length makes substr take the rest. A trailing
    // comma leaves an empty last item, which readItem refuses.
    const Expected<> item = readItem(spec, text.substr(start, comma - start), field);
    if (!item) return failure(item.error());
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Set for plain digits alone: "5" can be shown as a clock time, "5/10" and "1,2" cannot. The
  // value has passed readValue, so it is short enough for std::stoi.
  if (allDigits(text)) field.single = std::stoi(std::string(text));
  return field;
}

// The phrase of a time field: "每小时", "每 15 分钟", "9 至 17 点".
std::string timePhrase(Unit unit, std::string_view text, const Field& field) {
  // readItem leaves no phrase for a bare "*", so its wording is supplied here.
  if (text != "*") return field.phrase;
  return unit == Unit::kHour ? "每小时" : unit == Unit::kMinute ? "每分钟" : "每秒";
}

// Holds for 0 to 99, which covers hours, minutes and seconds.
std::string twoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string describe(const std::vector<std::string_view>& texts, const std::vector<Field>& fields,
                     bool withSeconds) {
  // fields: [seconds,] minute, hour, day, month, weekday
  const std::size_t base = withSeconds ? 1 : 0;
  const Field& minute = fields[base];
  const Field& hour = fields[base + 1];
  std::string time;
  // When every time field is one number the time is written as a clock: "30 9" becomes "09:30".
  if (hour.single && minute.single && (!withSeconds || fields[0].single)) {
    time = twoDigits(*hour.single) + ":" + twoDigits(*minute.single);
    if (withSeconds) time += ':' + twoDigits(*fields[0].single);
  } else {
    // Hour first, then minute, then second: the reverse of their order in the expression, as
    // Chinese names the larger unit first.
    std::vector<std::string_view> partTexts = {texts[base + 1], texts[base]};
    std::vector<std::string> parts = {timePhrase(Unit::kHour, texts[base + 1], hour),
                                      timePhrase(Unit::kMinute, texts[base], minute)};
    if (withSeconds) {
      partTexts.push_back(texts[0]);
      parts.push_back(timePhrase(Unit::kSecond, texts[0], fields[0]));
    }
    // "每小时的每 15 分钟" says no more than "每 15 分钟".
    while (parts.size() > 1 && partTexts.front() == "*" && parts[1].starts_with("每")) {
      // The texts are dropped together with the parts, so that front() keeps describing the part
      // that now leads.
      parts.erase(parts.begin());
      partTexts.erase(partTexts.begin());
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) time += parts[i].front() >= '0' && parts[i].front() <= '9' ? "的 " : "的";
      time += parts[i];
    }
  }
  const std::string_view dayText = texts[base + 2];
  const std::string_view monthText = texts[base + 3];
  const std::string_view weekdayText = texts[base + 4];
  std::string days = dayText == "*" ? "" : fields[base + 2].phrase;
  const std::string& weekdayPhrase = fields[base + 4].phrase;
  const std::string weekdays = weekdayText == "*"                ? ""
                               : weekdayPhrase.starts_with("每") ? weekdayPhrase
                                                                 : "每" + weekdayPhrase;
  if (!days.empty() && !weekdays.empty()) {
    // The wording follows dayMatches: "的" when a field starting with '*' makes both conditions
    // apply, "或" when either day is enough.
    days += dayText.starts_with('*') || weekdayText.starts_with('*') ? "的" : "或";
  }
  days += weekdays;
  std::string date;
  if (monthText != "*") {
    date = fields[base + 3].phrase + (days.empty() ? " 每天" : " " + days);
  } else if (days.empty()) {
    date = "每天";
  } else {
    date = (dayText == "*" ? "" : "每月 ") + days;
  }
  if (date == "每天" && !(hour.single && minute.single)) return time;
  return date + " " + time;
}

// The expression an @-name stands for.
std::optional<std::string_view> shorthand(std::string_view name) {
  if (name == "@yearly" || name == "@annually") return "0 0 1 1 *";
  if (name == "@monthly") return "0 0 1 * *";
  if (name == "@weekly") return "0 0 * * 0";
  if (name == "@daily" || name == "@midnight") return "0 0 * * *";
  if (name == "@hourly") return "0 * * * *";
  return std::nullopt;
}

// Splits at spaces and tabs, however many. The pieces are views into `text`, so its characters
// must outlive them.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const std::size_t end = text.find_first_of(" \t", at);
    if (at < text.size()) found.push_back(text.substr(at, end - at));
    at = end == std::string_view::npos ? text.size() : end;
  }
  return found;
}

// The local zone's distance from UTC in seconds at that instant, positive to the east and
// including summer time. localtime_r need not reread the zone, so the public functions that depend
// on it call tzset first.
long offsetAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local.tm_gmtoff;
}

// The instants whose local time is `wall` (seconds since 1970 on the local calendar), given
// the UTC offsets in force a day before and a day after it.
void addInstants(std::int64_t wall, long before, long after, std::vector<std::time_t>& out) {
  // Each offset is tried, and the instant kept if that offset is really in force there. Suppose
  // clocks go from +1 to +2 at 02:00: 02:30 fails with both and yields nothing. When they go back
  // from +2 at 03:00, 02:30 passes with both and yields two instants, an hour apart.
  for (const long offset : {before, after}) {
    const std::time_t when = static_cast<std::time_t>(wall - offset);
    if (offsetAt(when) == offset && std::find(out.begin(), out.end(), when) == out.end()) {
      out.push_back(when);
    }
    if (before == after) break;
  }
}

// Calls `visit` with each second of the day the schedule allows, in order, while it says go on.
template <typename Visit>
void forEachTime(const CronSchedule& schedule, Visit visit) {
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      for (int second = 0; second < 60; ++second) {
        if (schedule.hours[hour] && schedule.minutes[minute] && schedule.seconds[second] &&
            !visit(hour * 3600 + minute * 60 + second)) {
          // Leaves all three loops at once.
          return;
        }
      }
    }
  }
}

bool dayMatches(const CronSchedule& schedule, std::int64_t days) {
  const CivilDate date = civilFromDays(days);
  if (!schedule.months[date.month]) return false;
  const bool day = schedule.days[date.day];
  // Day 0, 1 January 1970, was a Thursday, hence the 4. Adding 7 after the first remainder keeps
  // earlier days from giving a negative index: day -5 gives -1, then 6, a Saturday.
  const bool weekday = schedule.weekdays[static_cast<std::size_t>(((days + 4) % 7 + 7) % 7)];
  // With both fields restricted, one match is enough: "0 0 13 * 5" runs on every 13th and on every
  // Friday. If either starts with '*' both must match, and a bare '*' allows every day, so "0 0 *
  // * 5" runs on Fridays.
  return schedule.anyDay || schedule.anyWeekday ? day && weekday : day || weekday;
}

}  // namespace

Expected<CronSchedule> parseCron(std::string_view expression) {
  std::vector<std::string_view> texts = words(expression);
  if (texts.empty()) return failure("请输入 Cron 表达式，例如 30 9 * * 1-5");
  if (texts.size() == 1 && texts[0].starts_with('@')) {
    if (texts[0] == "@reboot") return failure("@reboot 在系统启动时执行，没有固定的执行时间");
    const std::optional<std::string_view> meaning = shorthand(texts[0]);
    if (!meaning) return failure("无法识别的 @ 名称: " + std::string(texts[0]));
    // The old views are replaced by views into string literals, which last as long as the program.
    texts = words(*meaning);
  }
  if (texts.size() != 5 && texts.size() != 6) {
    return failure(
        "Cron 表达式应有 5 个字段（分钟 小时 日 月 星期）或 6 个字段（秒在最前），这里有 " +
        std::to_string(texts.size()) + " 个");
  }
  CronSchedule schedule;
  schedule.withSeconds = texts.size() == 6;
  std::vector<Field> fields;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // With six fields the first is the seconds, and the others shift by one against the table.
    const FieldSpec& spec =
        schedule.withSeconds ? (i == 0 ? kSecondField : kFieldSpecs[i - 1]) : kFieldSpecs[i];
    Expected<Field> field = readField(spec, texts[i]);
    if (!field) {
      // Fields are counted from 1 as the user wrote them, so in a six-field expression the seconds
      // are number 1.
      return failure("第 " + std::to_string(i + 1) + " 个字段（" + spec.name + "）：" +
                     field.error().message);
    }
    fields.push_back(std::move(*field));
  }
  const std::size_t base = schedule.withSeconds ? 1 : 0;
  // Without a seconds field the set is bit 0 alone: the schedule runs at second 0 of each matching
  // minute.
  schedule.seconds = schedule.withSeconds ? fields[0].values : 1;
  schedule.minutes = fields[base].values;
  schedule.hours = fields[base + 1].values;
  schedule.days = fields[base + 2].values;
  schedule.months = fields[base + 3].values;
  schedule.weekdays = fields[base + 4].values;
  schedule.anyDay = texts[base + 2].starts_with('*');
  schedule.anyWeekday = texts[base + 4].starts_with('*');
  schedule.description = describe(texts, fields, schedule.withSeconds);
  return schedule;
}

std::vector<std::time_t> nextCronRuns(const CronSchedule& schedule, std::time_t after,
                                      std::size_t count) {
  tzset();  // the zone as it is now, should TZ or the system's zone have changed
  std::vector<std::time_t> runs;
  // The local calendar day of `after`, less one: if the clock is set back across midnight, an
  // instant still to come can bear yesterday's date. Times already past are filtered out below.
  // floorDiv rounds downward, which keeps days before 1970 right.
  const std::int64_t firstDay = floorDiv(after + offsetAt(after), kSecondsPerDay) - 1;
  // Can return fewer than `count` runs, or none, when the search period ends first.
  for (std::int64_t days = firstDay; days < firstDay + kSearchDays && runs.size() < count; ++days) {
    if (!dayMatches(schedule, days)) continue;
    const std::int64_t start = days * kSecondsPerDay;
    // The offsets a day before this day begins and a day after it ends. If they differ, the zone's
    // offset changes somewhere near, and both must be tried for each time.
    const long before = offsetAt(static_cast<std::time_t>(start - kSecondsPerDay));
    const long later = offsetAt(static_cast<std::time_t>(start + 2 * kSecondsPerDay));
    std::vector<std::time_t> today;
    forEachTime(schedule, [&](int secondOfDay) {
      std::vector<std::time_t> instants;
      addInstants(start + secondOfDay, before, later, instants);
      for (const std::time_t when : instants) {
        // Strictly later, so a run at `after` itself is not listed again.
        if (when > after) today.push_back(when);
      }
      // Without a change of offset near today, instants come in the order of their times.
      return before != later || runs.size() + today.size() < count;
    });
    // Around a change the repeated hour comes out of order: both instants of 02:30 are added
    // before the first of 02:45. That is why such a day is collected whole before it is sorted and
    // cut to `count`.
    std::sort(today.begin(), today.end());
    for (const std::time_t when : today) {
      if (runs.size() < count) runs.push_back(when);
    }
  }
  return runs;
}

std::string formatCronRun(std::time_t when, bool withSeconds) {
  std::tm local{};
  localtime_r(&when, &local);
  const long offset = local.tm_gmtoff;
  // The sign is printed apart, so the magnitude is split here: -12600 seconds are 210 minutes,
  // shown as UTC-03:30.
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  char seconds[8] = "";
  if (withSeconds) std::snprintf(seconds, sizeof seconds, ":%02d", local.tm_sec);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d%s 周%s UTC%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                seconds, std::string(kWeekdayWords[local.tm_wday]).c_str(), offset < 0 ? '-' : '+',
                minutes / 60, minutes % 60);
  return text;
}

Expected<std::time_t> readCronStart(std::string_view text) {
  tzset();
  const std::string bad =
      "起始时间应写作 YYYY-MM-DD HH:MM[:SS]，可带 Z 或 ±HH:MM: " + std::string(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  const std::string copy(text);
  char separator = 0;
  // %n stores how many characters were read but is not counted in the result, so six conversions
  // mean success. The %c takes the separator, which is checked afterwards.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &year, &month, &day, &separator, &hour,
                  &minute, &used) != 6 ||
      (separator != 'T' && separator != ' ')) {
    return failure(bad);
  }
  std::string_view rest = text.substr(static_cast<std::size_t>(used));
  if (rest.size() >= 3 && rest[0] == ':') {
    // Here `used` counts from the colon rather than from the start of the text, matching what is
    // cut from `rest`.
    if (std::sscanf(copy.c_str() + used, ":%2d%n", &second, &used) != 1) return failure(bad);
    rest.remove_prefix(static_cast<std::size_t>(used));
  }
  // The month is tested before daysInMonth is called with it. The tests below zero are needed
  // because %2d also accepts a sign, as in "-5".
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) {
    return failure(bad);
  }
  const std::int64_t wall =
      daysFromCivil({year, month, day}) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  if (rest == "Z") return static_cast<std::time_t>(wall);
  if (!rest.empty()) {
    int zoneHours = 0, zoneMinutes = 0;
    const std::string zone(rest);
    // The count must reach the end of the text, with 1 added for the sign, so anything after the
    // minutes is refused.
    if ((rest[0] != '+' && rest[0] != '-') ||
        std::sscanf(zone.c_str() + 1, "%2d:%2d%n", &zoneHours, &zoneMinutes, &used) != 2 ||
        static_cast<std::size_t>(used) + 1 != rest.size() || zoneHours > 23 || zoneMinutes > 59) {
      return failure(bad);
    }
    // Local time is ahead of UTC for a plus sign, so the offset is subtracted: 09:00+08:00 is
    // 01:00 UTC.
    const int offset = (zoneHours * 3600 + zoneMinutes * 60) * (rest[0] == '-' ? -1 : 1);
    return static_cast<std::time_t>(wall - offset);
  }
  std::vector<std::time_t> instants;
  // With no zone given the time is local and is looked up as nextCronRuns does it. A time inside a
  // skipped hour gives no instant.
  addInstants(wall, offsetAt(static_cast<std::time_t>(wall - kSecondsPerDay)),
              offsetAt(static_cast<std::time_t>(wall + kSecondsPerDay)), instants);
  if (instants.empty())
    return failure("本地时区中没有这个时间（夏令时跳过了它）: " + std::string(text));
  // A time that occurs twice is taken as its first occurrence, so runs in both passes of the
  // repeated hour still lie ahead.
  return *std::min_element(instants.begin(), instants.end());
}

}  // namespace quillbarn
