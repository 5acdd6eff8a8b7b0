#pragma once

#include <bitset>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"

namespace quillbarn {

// Run times listed at most; the view and the command line ask for 10 unless told.
inline constexpr std::size_t kMaxCronRuns = 100;

// A cron expression read into the values each field allows.
struct CronSchedule {
  bool withSeconds = false;
  std::bitset<60> seconds;
  std::bitset<60> minutes;
  std::bitset<24> hours;
  std::bitset<32> days;     // 1 to 31
  std::bitset<13> months;   // 1 to 12
  std::bitset<7> weekdays;  // 0 (Sunday) to 6
  // As Vixie cron: a day field written from "*" leaves the choice to the other; when neither
  // is, a day matches if either field allows it.
  bool anyDay = false;
  bool anyWeekday = false;
  std::string description;  // in Chinese: "每周一至周五 09:30"
};

// "Cron 表达式". Five fields (minute hour day month weekday), six with seconds first, or one of
// @yearly @annually @monthly @weekly @daily @midnight @hourly; each field a list of values,
// ranges and steps, months and weekdays also by English name. A message names the field.
Expected<CronSchedule> parseCron(std::string_view expression);

// The first `count` instants after `after` whose local time (the C library's time zone)
// matches: a time skipped by a daylight-saving change does not occur, a repeated one occurs
// twice. Fewer when the schedule runs less often within the next 30 years.
std::vector<std::time_t> nextCronRuns(const CronSchedule& schedule, std::time_t after,
                                      std::size_t count);

// "2024-03-10 03:00 周日 UTC-04:00" (with seconds for a six-field schedule), in local time.
std::string formatCronRun(std::time_t when, bool withSeconds);

// The local instant of "YYYY-MM-DD[ T]HH:MM[:SS]", or of a UTC time ending in "Z" or ±HH:MM.
Expected<std::time_t> readCronStart(std::string_view text);

}  // namespace quillbarn
