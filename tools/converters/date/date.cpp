/*
 * Turns date text into seven notations of one instant. convertDate trims the text, refreshes the
 * time zone, has readDate produce milliseconds since 1970 and passes them to dateRows. The four
 * calendar layouts use local time, while ISO 8601 uses UTC, so their days can differ.
 */
#include "tools/converters/date/date.h"

#include <cstdio>
#include <cstdlib>

#include "core/text/whitespace.h"
#include "core/time/civil_days.h"
#include "tools/converters/date/date_reader.h"
#include "tools/converters/date/local_time.h"

namespace quillbarn {

std::string twoDigits(int value) {
  // Room for two digits and the terminator; a longer number would be cut off.
  char text[3];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string isoYear(std::int64_t year) {
  char text[24];
  if (year >= 0 && year <= 9999) {
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(year));
  } else {
    // The sign is printed separately from the magnitude, so the zero padding applies to digits
    // alone: 12024 gives "+012024" and -5 gives "-000005".
    std::snprintf(text, sizeof text, "%c%06lld", year < 0 ? '-' : '+',
                  static_cast<long long>(std::llabs(year)));
  }
  return text;
}

namespace {

std::string isoUtc(std::int64_t instant) {
  constexpr std::int64_t kMsPerDay = 86400000;
  // Rounding down keeps the clock from going negative before 1970: instant -1 is day -1 with clock
  // 86399999, or 1969-12-31T23:59:59.999Z.
  const std::int64_t days = floorDiv(instant, kMsPerDay);
  const CivilDate date = civilFromDays(days);
  const std::int64_t clock = instant - days * kMsPerDay;
  char time[32];
  std::snprintf(time, sizeof time, "T%02d:%02d:%02d.%03dZ", static_cast<int>(clock / 3600000),
                static_cast<int>(clock / 60000 % 60), static_cast<int>(clock / 1000 % 60),
                static_cast<int>(clock % 1000));
  return isoYear(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day) + time;
}

}  // namespace

std::vector<Row> dateRows(std::int64_t instant) {
  const CivilDate local = localDate(instant);
  const std::string year = std::to_string(local.year);
  const std::string month = twoDigits(local.month);
  const std::string day = twoDigits(local.day);
  return {
      {"YYYY-MM-DD:", year + "-" + month + "-" + day},
      {"YYYY/MM/DD:", year + "/" + month + "/" + day},
      {"DD/MM/YYYY:", day + "/" + month + "/" + year},
      {"MM/DD/YYYY:", month + "/" + day + "/" + year},
      {"ISO 8601:", isoUtc(instant)},
      {"Unix 时间戳 (秒):", std::to_string(floorDiv(instant, 1000))},
      {"Unix 时间戳 (毫秒):", std::to_string(instant)},
  };
}

Expected<std::vector<Row>> convertDate(std::string_view text) {
  const std::string_view date = trimWhitespace(text);
  if (date.empty()) return failure("请输入日期");
  // Must precede both readDate and dateRows, since each depends on the local zone.
  refreshTimeZone();
  const std::optional<std::int64_t> instant = readDate(date);
  if (!instant) return failure("无法识别的日期格式");
  return dateRows(*instant);
}

}  // namespace quillbarn
