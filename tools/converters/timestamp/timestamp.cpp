/*
 * Turns a Unix timestamp or a written date into an Instant, and an Instant into display rows or
 * column text. readValue does the reading for both single values and columns: it tries a plain
 * number first, then the date tool's formats, then RFC 2822. An Instant keeps its seconds rounded
 * down and its nanoseconds non-negative, also before 1970, and the formatting helpers rely on
 * that. The public conversions call refreshTimeZone before any reading or formatting, because both
 * use local time. Numbers are handled as decimal text and integers, so every nanosecond of the
 * range survives.
 */
#include "tools/converters/timestamp/timestamp.h"

#include <array>
#include <chrono>
#include <ctime>

#include "core/text/whitespace.h"
#include "core/time/civil_days.h"
#include "tools/converters/date/date.h"
#include "tools/converters/date/date_reader.h"
#include "tools/converters/date/local_time.h"
#include "tools/converters/timestamp/rfc2822_reader.h"

namespace quillbarn {
namespace {

// kMaxInstant is in milliseconds. The range is symmetric, so this one limit serves both signs.
constexpr std::int64_t kMaxSeconds = kMaxInstant / 1000;
constexpr int kNanosPerSecond = 1000000000;
constexpr std::string_view kUnrecognised = "无法识别的时间戳或日期";

// Decimal digits of a second each unit counts: 10^digits units make a second.
int subsecondDigits(TimestampUnit unit) {
  // kAuto ends up in the default branch, which is how a column of dates is written in seconds when
  // no unit is chosen.
  switch (unit) {
    case TimestampUnit::kMilliseconds:
      return 3;
    case TimestampUnit::kMicroseconds:
      return 6;
    case TimestampUnit::kNanoseconds:
      return 9;
    default:
      return 0;
  }
}

// Takes the count of integer digits without leading zeros. 1717000000 has 10 and is seconds,
// 1717000000123 has 13 and is milliseconds.
TimestampUnit unitBySize(std::size_t digits) {
  if (digits <= 11) return TimestampUnit::kSeconds;
  if (digits <= 14) return TimestampUnit::kMilliseconds;
  if (digits <= 17) return TimestampUnit::kMicroseconds;
  return TimestampUnit::kNanoseconds;
}

bool isDigits(std::string_view text) {
  // Refusing empty text is what makes numberOf reject "1.", ".5" and a sign on its own.
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Has no overflow check: instantOfNumber passes at most 13 digits for the seconds and 9 for the
// rest. Empty text gives 0, which it uses when the value is under a second.
std::int64_t digitValue(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Both views point into the text given to numberOf, so a Number must not outlive it.
struct Number {
  bool negative;
  std::string_view whole;
  std::string_view fraction;
};

// [+-]digits[.digits], or nullopt for anything else.
std::optional<Number> numberOf(std::string_view text) {
  Number number{false, text, {}};
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    // One sign is removed, so a second one, as in "--1", fails the digit check below.
    number.negative = text[0] == '-';
    number.whole.remove_prefix(1);
  }
  if (const std::size_t dot = number.whole.find('.'); dot != std::string_view::npos) {
    number.fraction = number.whole.substr(dot + 1);
    number.whole = number.whole.substr(0, dot);
    // Checked here because an empty fraction is fine without a dot but not after one.
    if (!isDigits(number.fraction)) return std::nullopt;
  }
  if (!isDigits(number.whole)) return std::nullopt;
  return number;
}

// The timestamp as whole nanoseconds, written out in decimal digits, and from them the instant;
// no step goes through a floating-point number.
Expected<Instant> instantOfNumber(const Number& number, TimestampUnit unit) {
  // Leading zeros go first so that they cannot push the number into a finer unit. The last digit
  // is kept, so "000" becomes "0".
  std::string_view whole = number.whole;
  while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
  if (unit == TimestampUnit::kAuto) unit = unitBySize(whole == "0" ? 1 : whole.size());
  // How many decimals the unit can have before they fall below a nanosecond: 9 for seconds, 6 for
  // milliseconds, 3 for microseconds, 0 for nanoseconds.
  const std::size_t fractionDigits = static_cast<std::size_t>(9 - subsecondDigits(unit));
  if (number.fraction.size() > fractionDigits) return failure("小数位数超出纳秒精度");
  // Moves the decimal point by padding instead of multiplying. 1.25 ms becomes "1", "25" and
  // "0000", which is 1250000 ns.
  std::string nanos(whole);
  nanos += number.fraction;
  nanos.append(fractionDigits - number.fraction.size(), '0');
  // A value of zero leaves an empty string here, which the two digitValue calls below read as 0 s
  // and 0 ns.
  const std::size_t start = nanos.find_first_not_of('0');
  nanos.erase(0, start == std::string::npos ? nanos.size() : start);
  // 13 digits of seconds hold the range with room to spare.
  if (nanos.size() > 22) return failure("时间戳超出可表示的范围");
  // The last nine digits are the nanoseconds and the ones before them the seconds. The length
  // check above leaves at most 13 for the seconds, so they fit 64 bits.
  const std::size_t split = nanos.size() > 9 ? nanos.size() - 9 : 0;
  std::int64_t seconds = digitValue(std::string_view(nanos).substr(0, split));
  int nanoseconds = static_cast<int>(digitValue(std::string_view(nanos).substr(split)));
  // Compared before the sign is applied, so both ends are treated alike. The limit itself is
  // accepted, but not with a nanosecond more.
  if (seconds > kMaxSeconds || (seconds == kMaxSeconds && nanoseconds > 0)) {
    return failure("时间戳超出可表示的范围");
  }
  // Converts the magnitude to the rounded-down form. -1.5 s arrives as 1 and 500000000 and leaves
  // as -2 and 500000000; a whole number of seconds is just negated.
  if (number.negative) {
    seconds = -seconds;
    if (nanoseconds > 0) {
      seconds -= 1;
      nanoseconds = kNanosPerSecond - nanoseconds;
    }
  }
  return Instant{seconds, nanoseconds};
}

// The value read as a timestamp or a date; `number` says which it was.
Expected<Instant> readValue(std::string_view value, TimestampUnit unit, bool& number) {
  // Numbers win over dates, so "2024" is 2024 seconds and not a year. A number that is too long or
  // too precise fails with its own message and is not tried as a date.
  const std::optional<Number> digits = numberOf(value);
  number = digits.has_value();
  if (digits) return instantOfNumber(*digits, unit);
  if (const std::optional<PreciseInstant> date = readPreciseDate(value)) {
    // Rounding down keeps the remainder non-negative: -500 ms is second -1 plus 500 ms. Plain
    // division would give second 0 and a negative remainder.
    const std::int64_t seconds = floorDiv(date->milliseconds, 1000);
    const auto milliseconds = static_cast<int>(date->milliseconds - seconds * 1000);
    return Instant{seconds, milliseconds * 1000000 + date->nanoseconds};
  }
  if (const std::optional<std::int64_t> seconds = readRfc2822Date(value)) {
    // Keeps dates from this reader within the same range as numbers, since later steps count on
    // it.
    if (*seconds > kMaxSeconds || *seconds < -kMaxSeconds)
      return failure(std::string(kUnrecognised));
    return Instant{*seconds, 0};
  }
  return failure(std::string(kUnrecognised));
}

// The instant in `unit`, rounded down, in decimal: exact for every instant of the range.
std::string unixValue(Instant instant, int digits) {
  // Ten to the power of digits. The callers pass 0, 3, 6 or 9; more than 9 would make the divisor
  // below zero.
  std::int64_t scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;
  // Cutting off here rounds down for negative instants too, because the nanoseconds count forward
  // from the lower second.
  const std::int64_t part = instant.nanoseconds / (kNanosPerSecond / scale);
  // seconds * scale + part, written without forming a product that may not fit 64 bits.
  const bool negative = instant.seconds < 0;
  std::int64_t whole = negative ? -instant.seconds : instant.seconds;
  std::int64_t below = part;
  // Changes the rounded-down form back to sign and magnitude by borrowing a second. For -1.5 s in
  // milliseconds, 2 and 500 become 1 and 1000 - 500, giving "-1500".
  if (negative && below > 0) {
    whole -= 1;
    below = scale - below;
  }
  std::string text = negative ? "-" : "";
  // Without whole seconds the lower part must not be padded: 5 ms after the epoch is "5", not
  // "005".
  if (whole == 0) return text + std::to_string(below);
  std::string low = std::to_string(below);
  // After whole seconds the zeros matter: 1 s and 5 ms is "1" followed by "005".
  if (digits > 0) low.insert(0, static_cast<std::size_t>(digits) - low.size(), '0');
  return text + std::to_string(whole) + (digits > 0 ? low : "");
}

// ".5" as ".500", ".0000005" as ".000000500": the shortest of 3, 6 or 9 digits; nothing for 0.
std::string fractionText(int nanoseconds) {
  if (nanoseconds == 0) return "";
  std::string digits = std::to_string(nanoseconds);
  // Padding to nine digits gives each digit its place before trailing zeros are cut: 1000000 ns
  // becomes "001000000" and then "001".
  digits.insert(0, 9 - digits.size(), '0');
  while (digits.size() > 3 && digits.ends_with("000")) digits.resize(digits.size() - 3);
  return "." + digits;
}

// The fields of a calendar date and a clock, in UTC or local time.
struct Moment {
  CivilDate date;
  int hour;
  int minute;
  int second;
  std::int64_t offsetSeconds;  // east of UTC
};

Moment utcMoment(std::int64_t seconds) {
  // Rounding down gives times before 1970 a clock from 0 to 86399: second -1 is day -1 at
  // 23:59:59.
  const std::int64_t days = floorDiv(seconds, 86400);
  const auto clock = static_cast<int>(seconds - days * 86400);
  return {civilFromDays(days), clock / 3600, clock / 60 % 60, clock % 60, 0};
}

// Uses the process's time zone as it stands, so callers refresh it beforehand. The offset is the
// one in force at that instant, daylight saving included.
Moment localMoment(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm fields{};
  // If the C library cannot express the instant, the UTC fields are used with offset 0, so the
  // text still names the offset it was made with.
  if (localtime_r(&time, &fields) == nullptr) return utcMoment(seconds);
  // tm_year counts from 1900 and tm_mon from 0.
  return {{static_cast<std::int64_t>(fields.tm_year) + 1900, fields.tm_mon + 1, fields.tm_mday},
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec,
          static_cast<std::int64_t>(fields.tm_gmtoff)};
}

std::string dateAndClock(const Moment& moment, char between, int nanoseconds) {
  return isoYear(moment.date.year) + "-" + twoDigits(moment.date.month) + "-" +
         twoDigits(moment.date.day) + between + twoDigits(moment.hour) + ":" +
         twoDigits(moment.minute) + ":" + twoDigits(moment.second) + fractionText(nanoseconds);
}

// "+08:00", or "+0800" without the colon.
std::string offsetText(std::int64_t offsetSeconds, bool colon) {
  // The sign is taken off first, so that hours and minutes both come out positive: -12600 s is 210
  // minutes, "-03:30". Seconds of an offset are dropped.
  const std::int64_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  return std::string(offsetSeconds < 0 ? "-" : "+") + twoDigits(static_cast<int>(minutes / 60)) +
         (colon ? ":" : "") + twoDigits(static_cast<int>(minutes % 60));
}

// Monday 1 to Sunday 7; 1970-01-01 was a Thursday.
int isoWeekday(std::int64_t days) {
  // The rounded-down division keeps the result in 1 to 7 for days before 1970: day 0 gives 4, day
  // -1 gives 3 and day -4 gives 7.
  return static_cast<int>(days + 3 - floorDiv(days + 3, 7) * 7) + 1;
}

// `days` must be the day number of moment.date, or the weekday will not match the date. The names
// are fixed here because the format wants English whatever the locale.
std::string rfc2822(const Moment& moment, std::int64_t days) {
  static constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu",
                                                            "Fri", "Sat", "Sun"};
  static constexpr std::array<std::string_view, 12> kMonths = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The format has four-digit years only.
  if (moment.date.year < 0 || moment.date.year > 9999) return "-";
  return std::string(kDays[static_cast<std::size_t>(isoWeekday(days) - 1)]) + ", " +
         twoDigits(moment.date.day) + " " +
         std::string(kMonths[static_cast<std::size_t>(moment.date.month - 1)]) + " " +
         isoYear(moment.date.year) + " " + twoDigits(moment.hour) + ":" + twoDigits(moment.minute) +
         ":" + twoDigits(moment.second) + " " + offsetText(moment.offsetSeconds, false);
}

// "2024-W22-3": the ISO year, week and weekday. The week belongs to the year of its Thursday.
std::string isoWeek(std::int64_t days) {
  const int weekday = isoWeekday(days);
  // The Thursday of the same Monday-to-Sunday week. For Saturday 2021-01-02 it is 2020-12-31, 365
  // days after 1 January 2020, so the week is 365 / 7 + 1 = 53 of 2020.
  const std::int64_t thursday = days - weekday + 4;
  const std::int64_t year = civilFromDays(thursday).year;
  const std::int64_t week = (thursday - daysFromCivil({year, 1, 1})) / 7 + 1;
  return isoYear(year) + "-W" + twoDigits(static_cast<int>(week)) + "-" + std::to_string(weekday);
}

// "3 小时前", "2 天后", "刚刚": the whole number of the largest unit that fits.
std::string relativeText(Instant instant, Instant now) {
  // Whole seconds counted towards zero, so that 59.9 seconds ago is "59 秒前".
  std::int64_t seconds = instant.seconds - now.seconds;
  // Two rounded-down instants can differ by seconds and nanoseconds of opposite sign. A difference
  // of 60 s and -0.1 s is really 59.9 s, so the next two lines move the seconds one step towards
  // zero.
  const int nanoseconds = instant.nanoseconds - now.nanoseconds;
  if (seconds > 0 && nanoseconds < 0) seconds -= 1;
  if (seconds < 0 && nanoseconds > 0) seconds += 1;
  const bool past = seconds < 0;
  const std::int64_t span = past ? -seconds : seconds;
  if (span == 0) return "刚刚";
  struct Unit {
    std::int64_t seconds;
    std::string_view name;
  };
  // Must stay ordered from largest to smallest, as the first unit that fits is used. Months and
  // years have fixed lengths, so 364 days are "12 个月".
  static constexpr std::array<Unit, 6> kUnits = {{{365 * 86400, "年"},
                                                  {30 * 86400, "个月"},
                                                  {86400, "天"},
                                                  {3600, "小时"},
                                                  {60, "分钟"},
                                                  {1, "秒"}}};
  for (const Unit& unit : kUnits) {
    if (span >= unit.seconds) {
      return std::to_string(span / unit.seconds) + " " + std::string(unit.name) +
             (past ? "前" : "后");
    }
  }
  return "刚刚";
}

}  // namespace

// Codes match exactly, upper and lower case included; anything else gives nullopt, and the caller
// reports it.
std::optional<TimestampUnit> timestampUnit(std::string_view code) {
  if (code == "auto") return TimestampUnit::kAuto;
  if (code == "s") return TimestampUnit::kSeconds;
  if (code == "ms") return TimestampUnit::kMilliseconds;
  if (code == "us") return TimestampUnit::kMicroseconds;
  if (code == "ns") return TimestampUnit::kNanoseconds;
  return std::nullopt;
}

Instant currentInstant() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  // Rounded down like every Instant, so a clock set before 1970 still gives nanoseconds from 0 up.
  const std::int64_t seconds = floorDiv(nanos, kNanosPerSecond);
  return {seconds, static_cast<int>(nanos - seconds * kNanosPerSecond)};
}

Expected<Instant> readInstant(std::string_view value, TimestampUnit unit) {
  bool number = false;
  return readValue(value, unit, number);
}

// The tests find rows by position and expect the relative row last, so the order matters. The time
// zone is not refreshed here; that is left to the caller.
std::vector<Row> instantRows(Instant instant, Instant now) {
  const Moment local = localMoment(instant.seconds);
  // Day number of the local date, not of the UTC one, so the weekday, day of the year and ISO week
  // agree with the local time shown.
  const std::int64_t localDays = daysFromCivil(local.date);
  static constexpr std::array<std::string_view, 7> kWeekdays = {
      "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
  const std::int64_t dayOfYear = localDays - daysFromCivil({local.date.year, 1, 1}) + 1;
  return {
      {"本地时间:", dateAndClock(local, ' ', instant.nanoseconds) + " (UTC" +
                        offsetText(local.offsetSeconds, true) + ")"},
      {"UTC:", dateAndClock(utcMoment(instant.seconds), ' ', instant.nanoseconds)},
      {"ISO 8601:", dateAndClock(utcMoment(instant.seconds), 'T', instant.nanoseconds) + "Z"},
      {"RFC 2822:", rfc2822(local, localDays)},
      {"Unix 时间戳 (秒):", unixValue(instant, 0)},
      {"Unix 时间戳 (毫秒):", unixValue(instant, 3)},
      {"Unix 时间戳 (微秒):", unixValue(instant, 6)},
      {"Unix 时间戳 (纳秒):", unixValue(instant, 9)},
      {"星期:", std::string(kWeekdays[static_cast<std::size_t>(isoWeekday(localDays) - 1)])},
      {"一年中的第几天:", "第 " + std::to_string(dayOfYear) + " 天"},
      {"ISO 周:", isoWeek(localDays)},
      {"相对现在:", relativeText(instant, now)},
  };
}

Expected<std::vector<Row>> convertTimestamp(std::string_view text, TimestampUnit unit,
                                            Instant now) {
  const std::string_view value = trimWhitespace(text);
  if (value.empty()) return failure("请输入时间戳或日期");
  // Comes before reading, because a date without a zone is interpreted in local time.
  refreshTimeZone();
  const Expected<Instant> instant = readInstant(value, unit);
  if (!instant) return failure(instant.error());
  return instantRows(*instant, now);
}

bool isTimestampColumn(std::string_view text) {
  // Trimming first means that a single value with a trailing newline is not taken for a column.
  return trimWhitespace(text).find('\n') != std::string_view::npos;
}

Expected<std::string> convertTimestampColumn(std::string_view text, TimestampUnit unit) {
  refreshTimeZone();
  const std::string_view lines = trimWhitespace(text);
  std::string column;
  std::size_t lineNumber = 0;
  std::size_t at = 0;
  // The bound is inclusive so that the last line, which has no newline after it, is handled; its
  // end is lines.size(), so the next `at` goes past the bound. Empty text still makes one pass.
  while (at <= lines.size()) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    // Trimmed again line by line, which also removes the carriage return of CRLF text.
    const std::string_view value = trimWhitespace(lines.substr(at, end - at));
    ++lineNumber;
    at = end + 1;
    if (value.empty()) {
      column += '\n';
      continue;
    }
    bool number = false;
    const Expected<Instant> instant = readValue(value, unit, number);
    if (!instant) {
      // Stops at the first bad line, and the lines already converted are discarded. Numbering
      // starts at the first line that is not blank, because the text was trimmed.
      return failure("第 " + std::to_string(lineNumber) + " 行：" + instant.error().message);
    }
    const int digits = subsecondDigits(unit);
    // `number` decides the direction for each line, so a column may mix timestamps and dates.
    column += number ? dateAndClock(localMoment(instant->seconds), ' ', instant->nanoseconds)
                     : unixValue(*instant, digits);
    column += '\n';
  }
  // Each pass adds one newline and there is at least one pass, so there is always one to remove.
  column.pop_back();
  return column;
}

}  // namespace quillbarn
