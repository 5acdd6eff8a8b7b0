#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// The unit of a Unix timestamp; kAuto tells them apart by size: up to 11 digits are seconds,
// up to 14 milliseconds, up to 17 microseconds, longer ones nanoseconds.
enum class TimestampUnit { kAuto, kSeconds, kMilliseconds, kMicroseconds, kNanoseconds };

// "auto", "s", "ms", "us" or "ns".
std::optional<TimestampUnit> timestampUnit(std::string_view code);

inline constexpr std::string_view kTimestampUnitMessage = "时间戳单位必须是 auto、s、ms、us 或 ns";

// An instant to the nanosecond: whole seconds since 1970-01-01T00:00:00Z (rounded down) and the
// nanoseconds after them. Within the date tool's range of ±100,000,000 days.
struct Instant {
  std::int64_t seconds;
  int nanoseconds;  // 0 to 999999999
  bool operator==(const Instant&) const = default;
};

// The system clock now.
Instant currentInstant();

// Reads one value, without surrounding white space: a Unix timestamp (an integer with an optional
// sign and decimal fraction) in `unit`, or a date as the date tool reads it, or an RFC 2822 date.
Expected<Instant> readInstant(std::string_view value, TimestampUnit unit);

// The rows of one instant: local time, UTC, ISO 8601, RFC 2822, each Unix unit, the weekday, the
// day of the year and the ISO week (all of the local date), and how long before or after `now`.
std::vector<Row> instantRows(Instant instant, Instant now);

// The rows of the one value in `text`, or "请输入时间戳或日期" / its message.
Expected<std::vector<Row>> convertTimestamp(std::string_view text, TimestampUnit unit, Instant now);

// Whether `text` holds several lines, to be converted as a column.
bool isTimestampColumn(std::string_view text);

// A value a line, each converted the other way: a timestamp to local time, a date to a timestamp
// in `unit` (seconds for kAuto). Empty lines stay empty; a bad line fails with its number.
Expected<std::string> convertTimestampColumn(std::string_view text, TimestampUnit unit);

}  // namespace quillbarn
