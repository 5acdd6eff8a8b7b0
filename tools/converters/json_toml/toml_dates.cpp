/*
 * Writes toml++ dates and times as TOML text and decides whether a string is such text by itself.
 * The writers build on one another: a date-time joins the date and the time, then adds its offset.
 * The check takes two passes, first the layout of the characters and then a real parse, which
 * settles ranges such as that of the month.
 */
#include "tools/converters/json_toml/toml_dates.h"

#include <algorithm>

namespace quillbarn::json_toml {
namespace {

std::string twoDigits(unsigned value) {
  // Only the last two decimal digits survive: 7 gives "07", and 123 would give "23".
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Whether `text` is in one of the shapes of TOML's dates and times, e.g. "1979-05-27",
// "07:32:00.5", "1979-05-27T07:32:00-08:00": the reader then checks the fields' ranges.
bool hasDateShape(std::string_view text) {
  // D digit, anything else itself; the optional fraction and offset are taken apart.
  const auto matches = [](std::string_view part, std::string_view shape) {
    if (part.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const bool digit = part[i] >= '0' && part[i] <= '9';
      if (shape[i] == 'D' ? !digit : part[i] != shape[i]) return false;
    }
    return true;
  };
  const auto time = [&](std::string_view rest, bool offsetAllowed) {
    if (rest.size() < 8 || !matches(rest.substr(0, 8), "DD:DD:DD")) return false;
    rest.remove_prefix(8);
    if (rest.starts_with('.')) {
      const std::size_t digits = rest.find_first_not_of("0123456789", 1);
      if (digits == 1) return false;
      rest.remove_prefix(std::min(digits, rest.size()));
    }
    if (rest.empty()) return true;
    if (!offsetAllowed) return false;
    return rest == "Z" || rest == "z" || matches(rest, "+DD:DD") || matches(rest, "-DD:DD");
  };
  // With a date in front, an offset may follow the time; without one, the whole text must be a
  // local time, which has none.
  if (text.size() >= 10 && matches(text.substr(0, 10), "DDDD-DD-DD")) {
    if (text.size() == 10) return true;
    const char separator = text[10];
    return (separator == 'T' || separator == 't' || separator == ' ') &&
           time(text.substr(11), true);
  }
  return time(text, false);
}

}  // namespace

std::string dateNotation(const toml::date& date) {
  return std::to_string(date.year / 1000 % 10) + std::to_string(date.year / 100 % 10) +
         twoDigits(date.year % 100) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

std::string timeNotation(const toml::time& time) {
  std::string text =
      twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
  if (time.nanosecond != 0) {
    std::string fraction = std::to_string(time.nanosecond);
    // Zeros in front keep the place value: 50000000 ns becomes "050000000" and, once the zeros at
    // the end are cut, ".05".
    fraction.insert(0, 9 - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text;
}

std::string dateTimeNotation(const toml::date_time& moment) {
  std::string text = dateNotation(moment.date) + "T" + timeNotation(moment.time);
  if (!moment.offset) return text;
  const int minutes = moment.offset->minutes;
  if (minutes == 0) return text + "Z";
  // Splitting the magnitude keeps the sign out of the division and the remainder: -450 gives 450,
  // then 7 and 30, so "-07:30".
  const unsigned magnitude = static_cast<unsigned>(minutes < 0 ? -minutes : minutes);
  return text + (minutes < 0 ? "-" : "+") + twoDigits(magnitude / 60) + ":" +
         twoDigits(magnitude % 60);
}

bool isTomlDate(std::string_view text) {
  // The text is put into a document as it stands, so its shape has to be checked first: a value
  // followed by a comment or a further line would parse too.
  if (!hasDateShape(text)) return false;
  try {
    const toml::table read = toml::parse("v = " + std::string(text));
    const toml::node* value = read.get("v");
    return value != nullptr && (value->is_date() || value->is_time() || value->is_date_time());
  } catch (const toml::parse_error&) {
    return false;
  }
}

}  // namespace quillbarn::json_toml
