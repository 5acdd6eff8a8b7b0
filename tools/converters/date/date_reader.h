#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbarn {

// Largest distance of an instant from 1970-01-01T00:00:00Z, in milliseconds (100,000,000 days).
inline constexpr std::int64_t kMaxInstant = 8640000000000000;

// Reads a date or date-time (without surrounding white space) as milliseconds since 1970-01-01Z.
// nullopt when the text is no date, names a day its month does not have, or lies outside
// ±kMaxInstant.
//
// ISO 8601 forms: YYYY, YYYY-MM, YYYY-MM-DD (the year may be a sign and six digits), optionally
// followed by T and HH:mm, HH:mm:ss or HH:mm:ss.fff (digits beyond milliseconds are dropped) and
// by Z or ±HH:mm. A date alone is UTC midnight; a date-time without offset is local time.
//
// Common notations, all local time unless an offset follows: 2024/01/15, 2024-1-5, 2024.1.5,
// 01/15/2024 (month first), 2024年1月15日, Jan 15 2024, Jan 15, 2024, 15 Jan 2024 (month names
// in English, abbreviated or in full, any case), each optionally followed by a time after a
// space or T, with an optional AM/PM and offset.
std::optional<std::int64_t> readDate(std::string_view text);

// An instant to the nanosecond: readDate's milliseconds and the nanoseconds within the last one.
struct PreciseInstant {
  std::int64_t milliseconds;
  int nanoseconds;  // 0 to 999999
};

// readDate keeping nine fractional digits of the second instead of three.
std::optional<PreciseInstant> readPreciseDate(std::string_view text);

}  // namespace quillbarn
