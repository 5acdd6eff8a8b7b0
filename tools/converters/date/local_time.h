#pragma once

#include <cstdint>

#include "core/time/civil_days.h"

// The system's time zone, daylight-saving rules included, as the C library knows it from TZ and
// the zone database. Times are milliseconds since 1970-01-01T00:00:00Z.
namespace quillbarn {

// Takes up a change of TZ made since the last call.
void refreshTimeZone();

// The local calendar date at `instant`.
CivilDate localDate(std::int64_t instant);

// The instant at which local clocks show `wallClock` (milliseconds since 1970-01-01 of the local
// calendar). A wall-clock time that occurs twice, when clocks go back, is the earlier instant;
// one skipped when clocks go forward is read with the offset in effect before the change, so
// 02:30 on a night that jumps from 02:00 to 03:00 becomes 03:30.
std::int64_t instantOfLocalTime(std::int64_t wallClock);

}  // namespace quillbarn
