/*
 * Reads a mail-style date such as "Mon, 15 Jan 2024 10:20:00 +0530" into seconds since 1970. The
 * text is split into words, and a small strict parser for each word returns nothing on a mismatch,
 * which makes the whole read fail. The date and clock are first combined as if they were UTC; then
 * the written offset, or the local zone if none is written, turns them into an instant.
 */
#include "tools/converters/timestamp/rfc2822_reader.h"

#include <array>
#include <string>
#include <vector>

#include "core/time/civil_days.h"
#include "tools/converters/date/local_time.h"

namespace quillbarn {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Changes only ASCII letters and leaves other bytes as they are, whatever the locale.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view word) {
  std::string text;
  for (const char c : word) text += asciiLower(c);
  return text;
}

// The words between spaces and tabs.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && text[at] != ' ' && text[at] != '\t') ++at;
    // A view into the caller's text, not a copy, so that text must outlive the list.
    found.push_back(text.substr(start, at - start));
  }
  return found;
}

// All of `word` as a decimal number of `min` to `max` digits.
std::optional<int> number(std::string_view word, std::size_t min, std::size_t max) {
  // The length check also keeps the sum below from overflowing: callers in this code ask for at
  // most four digits. An empty word fails here, as min is at least 1.
  if (word.size() < min || word.size() > max) return std::nullopt;
  int value = 0;
  for (const char c : word) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Gives 1 to 12. The whole word must be the three-letter name in any case, so "JAN" is read and
// "January" is not.
std::optional<int> monthOf(std::string_view word) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
  const std::string name = lowered(word);
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (name == kMonths[i]) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

bool isWeekday(std::string_view word) {
  static constexpr std::array<std::string_view, 7> kDays = {"mon", "tue", "wed", "thu",
                                                            "fri", "sat", "sun"};
  const std::string name = lowered(word);
  for (const std::string_view day : kDays) {
    if (name == day) return true;
  }
  return false;
}

// Seconds since midnight of HH:mm or HH:mm:ss.
std::optional<int> clockOf(std::string_view word) {
  // Must come first: the substr calls and word[2] below need these characters to exist.
  if (word.size() < 5) return std::nullopt;
  const std::optional<int> hour = number(word.substr(0, 2), 2, 2);
  const std::optional<int> minute = number(word.substr(3, 2), 2, 2);
  if (word[2] != ':' || !hour || !minute || *hour > 23 || *minute > 59) {
    return std::nullopt;
  }
  if (word.size() == 5) return (*hour * 60 + *minute) * 60;
  // At least six characters are left here, so substr(6) is valid; for "10:20:" it is empty and
  // number refuses it.
  const std::optional<int> second = number(word.substr(6), 2, 2);
  // Second 60 is refused, so a leap second cannot be read.
  if (word[5] != ':' || !second || *second > 59) return std::nullopt;
  return (*hour * 60 + *minute) * 60 + *second;
}

// The zone's offset east of UTC in seconds.
std::optional<int> offsetOf(std::string_view word) {
  // Needs a sign and four digits without a colon. Minutes stop at 59, but hours may be any two
  // digits.
  if (word.size() == 5 && (word[0] == '+' || word[0] == '-')) {
    const std::optional<int> hours = number(word.substr(1, 2), 2, 2);
    const std::optional<int> minutes = number(word.substr(3, 2), 2, 2);
    if (!hours || !minutes || *minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: -0530 is -(5 × 60 + 30) × 60 = -19800.
    return (word[0] == '-' ? -1 : 1) * (*hours * 60 + *minutes) * 60;
  }
  struct Named {
    std::string_view name;
    int hours;
  };
  static constexpr std::array<Named, 12> kZones = {{{"ut", 0},
                                                    {"gmt", 0},
                                                    {"utc", 0},
                                                    {"z", 0},
                                                    {"est", -5},
                                                    {"edt", -4},
                                                    {"cst", -6},
                                                    {"cdt", -5},
                                                    {"mst", -7},
                                                    {"mdt", -6},
                                                    {"pst", -8},
                                                    {"pdt", -7}}};
  const std::string name = lowered(word);
  for (const Named& zone : kZones) {
    if (name == zone.name) return zone.hours * 3600;
  }
  return std::nullopt;
}

// Short years are expanded: 49 becomes 2049, 50 becomes 1950, and the three-digit 124 becomes
// 2024. Four digits are taken as written.
std::optional<std::int64_t> yearOf(std::string_view word) {
  const std::optional<int> year = number(word, 2, 4);
  if (!year) return std::nullopt;
  if (word.size() == 2) return *year < 50 ? 2000 + *year : 1900 + *year;
  if (word.size() == 3) return 1900 + *year;
  return *year;
}

}  // namespace

std::optional<std::int64_t> readRfc2822Date(std::string_view text) {
  // The weekday says nothing the date does not, so it is only skipped.
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
    const std::string_view weekday = text.substr(0, comma);
    // The part before the comma must be exactly a three-letter day name; even a leading space
    // makes the read fail. It is not compared with the date.
    if (!isWeekday(weekday)) return std::nullopt;
    text.remove_prefix(comma + 1);
  }
  const std::vector<std::string_view> parts = words(text);
  // Day, month, year and clock, with the zone as an optional fifth word.
  if (parts.size() != 4 && parts.size() != 5) return std::nullopt;
  const std::optional<int> day = number(parts[0], 1, 2);
  const std::optional<int> month = monthOf(parts[1]);
  const std::optional<std::int64_t> year = yearOf(parts[2]);
  const std::optional<int> clock = clockOf(parts[3]);
  // The order matters: daysInMonth dereferences year and month, so both must be known to hold
  // values first. It refuses 29 Feb 2023.
  if (!day || !month || !year || !clock || *day < 1 || *day > daysInMonth(*year, *month)) {
    return std::nullopt;
  }
  const std::int64_t wallClock = daysFromCivil({*year, *month, *day}) * 86400 + *clock;
  // instantOfLocalTime works in milliseconds, hence the factor of 1000 in and out; floorDiv rounds
  // down for instants before 1970 as well.
  if (parts.size() == 4) return floorDiv(instantOfLocalTime(wallClock * 1000), 1000);
  const std::optional<int> offset = offsetOf(parts[4]);
  if (!offset) return std::nullopt;
  // Offsets count east of UTC, so they are subtracted: 10:20 on 15 Jan 2024 at +0530 is 1705314000
  // - 19800 = 1705294200, or 04:50 UTC.
  return wallClock - *offset;
}

}  // namespace quillbarn
