#include "tools/converters/date/date_reader.h"

#include <array>
#include <string>

#include "core/time/civil_days.h"
#include "tools/converters/date/local_time.h"

namespace quillbarn {
namespace {

enum class Zone { kUtc, kLocal, kOffset };

struct Fields {
  std::int64_t year = 0;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int nanosecond = 0;
  Zone zone = Zone::kLocal;
  int offsetMinutes = 0;
};

// ASCII only, whatever the C library's locale says about other bytes.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isLetter(char c) { return asciiLower(c) >= 'a' && asciiLower(c) <= 'z'; }

// Reads the text from left to right; every reader returns false without promises about how far
// it moved, so callers that try alternatives keep their own copy.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool atEnd() const { return at_ == text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }

  bool take(char c) {
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  bool takeEither(char a, char b) { return take(a) || take(b); }
  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  std::string_view digitRun() {
    const std::size_t start = at_;
    while (isDigit(peek())) ++at_;
    return text_.substr(start, at_ - start);
  }
  // Spaces, or a comma and optional spaces, between the parts of "Jan 15, 2024".
  bool skipListSeparator() {
    const bool comma = take(',');
    return skipSpaces() || comma;
  }
  bool skipSpaces() {
    const std::size_t start = at_;
    while (peek() == ' ') ++at_;
    return at_ > start;
  }

  // Between `min` and `max` decimal digits, and no digit after them.
  bool digits(std::size_t min, std::size_t max, std::int64_t& value) {
    std::size_t read = 0;
    value = 0;
    while (read < max && isDigit(peek())) {
      value = value * 10 + (text_[at_++] - '0');
      ++read;
    }
    return read >= min && !(read == max && isDigit(peek()));
  }
  bool digits(std::size_t min, std::size_t max, int& value) {
    std::int64_t wide = 0;
    const bool ok = digits(min, max, wide);
    value = static_cast<int>(wide);
    return ok;
  }

  // An English month name, abbreviated ("Sep", "Sept") or in full, any case; 1 to 12.
  bool monthName(int& month) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    std::string word;
    while (isLetter(peek())) {
      word += asciiLower(text_[at_++]);
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      const bool full = word == kNames[i];
      const bool abbreviated = word.size() == 3 && kNames[i].starts_with(word);
      if (full || abbreviated || (i == 8 && word == "sept")) {
        month = static_cast<int>(i) + 1;
        take('.');
        return true;
      }
    }
    return false;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// ".fff…": nanoseconds from the first nine digits, later digits dropped.
bool readFraction(Cursor& cursor, Fields& fields) {
  if (!cursor.take('.')) return true;
  const std::string_view run = cursor.digitRun();
  if (run.empty()) return false;
  for (std::size_t i = 0; i < 9; ++i) {
    fields.nanosecond = fields.nanosecond * 10 + (i < run.size() ? run[i] - '0' : 0);
  }
  return true;
}

// "Z" or "+HH:mm" / "-HH:mm".
bool readOffset(Cursor& cursor, Fields& fields) {
  if (cursor.takeEither('Z', 'z')) {
    fields.zone = Zone::kOffset;
    fields.offsetMinutes = 0;
    return true;
  }
  const char sign = cursor.peek();
  if (sign != '+' && sign != '-') return true;
  cursor.take(sign);
  int hours = 0;
  int minutes = 0;
  if (!cursor.digits(2, 2, hours) || !cursor.take(':') || !cursor.digits(2, 2, minutes) ||
      hours > 23 || minutes > 59) {
    return false;
  }
  fields.zone = Zone::kOffset;
  fields.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

// HH:mm[:ss[.fff]]; the hour has two digits in ISO 8601 and one or two in other notations.
bool readClock(Cursor& cursor, Fields& fields, std::size_t minHourDigits) {
  if (!cursor.digits(minHourDigits, 2, fields.hour) || !cursor.take(':') ||
      !cursor.digits(2, 2, fields.minute)) {
    return false;
  }
  if (cursor.take(':')) {
    if (!cursor.digits(2, 2, fields.second)) return false;
    if (!readFraction(cursor, fields)) return false;
  }
  return true;
}

// An optional AM or PM after the clock: 12 AM is midnight, 12 PM noon.
bool readMeridiem(Cursor& cursor, Fields& fields) {
  Cursor probe = cursor;
  probe.skipSpaces();
  const bool am = probe.take("AM") || probe.take("am");
  const bool pm = !am && (probe.take("PM") || probe.take("pm"));
  if (!am && !pm) return true;
  if (fields.hour < 1 || fields.hour > 12) return false;
  fields.hour = fields.hour % 12 + (pm ? 12 : 0);
  cursor = probe;
  return true;
}

bool validFields(const Fields& fields) {
  if (fields.month < 1 || fields.month > 12) return false;
  if (fields.day < 1 || fields.day > daysInMonth(fields.year, fields.month)) return false;
  if (fields.minute > 59 || fields.second > 59) return false;
  // 24:00 is the end of the day; no later time of that hour exists.
  if (fields.hour == 24) return fields.minute == 0 && fields.second == 0 && fields.nanosecond == 0;
  return fields.hour <= 23;
}

std::optional<PreciseInstant> instantOf(const Fields& fields) {
  if (!validFields(fields)) return std::nullopt;
  const std::int64_t days = daysFromCivil({fields.year, fields.month, fields.day});
  const std::int64_t clock = ((fields.hour * 60LL + fields.minute) * 60 + fields.second) * 1000 +
                             fields.nanosecond / 1000000;
  // Years have at most six digits, so this stays far inside 64 bits.
  const std::int64_t wallClock = days * 86400000 + clock;
  // Local offsets are under a day: anything further out is outside the range in every zone.
  if (wallClock > kMaxInstant + 86400000 || wallClock < -kMaxInstant - 86400000) {
    return std::nullopt;
  }
  std::int64_t instant = wallClock;
  if (fields.zone == Zone::kOffset) instant -= fields.offsetMinutes * 60000LL;
  if (fields.zone == Zone::kLocal) instant = instantOfLocalTime(wallClock);
  if (instant > kMaxInstant || instant < -kMaxInstant) return std::nullopt;
  return PreciseInstant{instant, fields.nanosecond % 1000000};
}

// YYYY[-MM[-DD]][THH:mm[:ss[.fff]][Z|±HH:mm]]
bool readIso(Cursor cursor, Fields& fields) {
  const char sign = cursor.peek();
  if (sign == '+' || sign == '-') {
    cursor.take(sign);
    if (!cursor.digits(6, 6, fields.year)) return false;
    if (sign == '-') {
      if (fields.year == 0) return false;  // -000000 is no year
      fields.year = -fields.year;
    }
  } else if (!cursor.digits(4, 4, fields.year)) {
    return false;
  }
  if (cursor.take('-')) {
    if (!cursor.digits(2, 2, fields.month)) return false;
    if (cursor.take('-') && !cursor.digits(2, 2, fields.day)) return false;
  }
  if (cursor.atEnd()) {
    fields.zone = Zone::kUtc;
    return true;
  }
  if (!cursor.takeEither('T', 't')) return false;
  return readClock(cursor, fields, 2) && readOffset(cursor, fields) && cursor.atEnd();
}

// Y sep M sep D with sep one of - / . (the same twice), or Y年M月D日.
bool readYearFirst(Cursor& cursor, Fields& fields) {
  if (!cursor.digits(4, 4, fields.year)) return false;
  if (cursor.take("年")) {
    return cursor.digits(1, 2, fields.month) && cursor.take("月") &&
           cursor.digits(1, 2, fields.day) && cursor.take("日");
  }
  const char separator = cursor.peek();
  if (separator != '-' && separator != '/' && separator != '.') return false;
  cursor.take(separator);
  return cursor.digits(1, 2, fields.month) && cursor.take(separator) &&
         cursor.digits(1, 2, fields.day);
}

// M/D/YYYY.
bool readMonthFirst(Cursor& cursor, Fields& fields) {
  return cursor.digits(1, 2, fields.month) && cursor.take('/') && cursor.digits(1, 2, fields.day) &&
         cursor.take('/') && cursor.digits(4, 4, fields.year);
}

// "Jan 15 2024", "January 15, 2024".
bool readNamedMonthFirst(Cursor& cursor, Fields& fields) {
  if (!cursor.monthName(fields.month) || !cursor.skipSpaces() || !cursor.digits(1, 2, fields.day)) {
    return false;
  }
  return cursor.skipListSeparator() && cursor.digits(4, 4, fields.year);
}

// "15 Jan 2024", "15 January, 2024".
bool readNamedMonthSecond(Cursor& cursor, Fields& fields) {
  if (!cursor.digits(1, 2, fields.day) || !cursor.skipSpaces() || !cursor.monthName(fields.month)) {
    return false;
  }
  return cursor.skipListSeparator() && cursor.digits(4, 4, fields.year);
}

// One of the common notations, then an optional time after spaces or T.
bool readCommon(std::string_view text, Fields& fields) {
  using Reader = bool (*)(Cursor&, Fields&);
  for (const Reader reader :
       {readYearFirst, readMonthFirst, readNamedMonthFirst, readNamedMonthSecond}) {
    Cursor cursor(text);
    Fields candidate;
    if (!reader(cursor, candidate)) continue;
    const bool spaced = cursor.skipSpaces();
    if (!cursor.atEnd()) {
      if (!spaced && !cursor.takeEither('T', 't')) continue;
      if (!readClock(cursor, candidate, 1) || !readMeridiem(cursor, candidate)) continue;
      cursor.skipSpaces();
      if (!readOffset(cursor, candidate) || !cursor.atEnd()) continue;
    }
    fields = candidate;
    return true;
  }
  return false;
}

}  // namespace

std::optional<PreciseInstant> readPreciseDate(std::string_view text) {
  Fields fields;
  if (readIso(Cursor(text), fields)) return instantOf(fields);
  fields = Fields{};
  if (readCommon(text, fields)) return instantOf(fields);
  return std::nullopt;
}

std::optional<std::int64_t> readDate(std::string_view text) {
  const std::optional<PreciseInstant> instant = readPreciseDate(text);
  if (!instant) return std::nullopt;
  return instant->milliseconds;
}

}  // namespace quillbarn
