#include "tools/converters/date/local_time.h"

#include <ctime>

namespace quillbarn {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

bool localFields(std::int64_t instant, std::tm& fields) {
  const auto seconds = static_cast<std::time_t>(floorDiv(instant, 1000));
  return localtime_r(&seconds, &fields) != nullptr;
}

// Local time minus UTC at `instant`, in milliseconds.
std::int64_t offsetAt(std::int64_t instant) {
  std::tm fields{};
  return localFields(instant, fields) ? static_cast<std::int64_t>(fields.tm_gmtoff) * 1000 : 0;
}

}  // namespace

void refreshTimeZone() { tzset(); }

CivilDate localDate(std::int64_t instant) {
  std::tm fields{};
  if (!localFields(instant, fields)) return civilFromDays(floorDiv(instant, kMsPerDay));
  return {static_cast<std::int64_t>(fields.tm_year) + 1900, fields.tm_mon + 1, fields.tm_mday};
}

std::int64_t instantOfLocalTime(std::int64_t wallClock) {
  // Offsets span -12 h to +14 h, so a day either side lies beyond any instant that can show this
  // wall-clock time, and between them zones change their offset at most once.
  const std::int64_t offsetBefore = offsetAt(wallClock - kMsPerDay);
  const std::int64_t offsetAfter = offsetAt(wallClock + kMsPerDay);
  const std::int64_t withBefore = wallClock - offsetBefore;
  const std::int64_t withAfter = wallClock - offsetAfter;
  const bool beforeFits = offsetAt(withBefore) == offsetBefore;
  const bool afterFits = offsetAt(withAfter) == offsetAfter;
  if (beforeFits && afterFits) return withBefore < withAfter ? withBefore : withAfter;
  if (afterFits) return withAfter;
  return withBefore;
}

}  // namespace quillbarn
