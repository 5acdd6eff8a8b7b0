// Reads arbitrary bytes as a cron expression and lists its next run times from a fixed start in
// a zone with daylight saving. Every run is later than the one before and nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "tools/testers/cron/cron.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  static const bool zoned = [] {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return true;
  }();
  (void)zoned;
  const Expected<CronSchedule> schedule =
      parseCron(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!schedule) return 0;
  // 2024-03-30 12:00 UTC: the next night's clocks go forward.
  constexpr std::time_t kStart = 1711800000;
  const std::vector<std::time_t> runs = nextCronRuns(*schedule, kStart, 12);
  std::time_t last = kStart;
  for (const std::time_t when : runs) {
    if (when <= last) std::abort();
    last = when;
    if (formatCronRun(when, schedule->withSeconds).empty()) std::abort();
  }
  return 0;
}
