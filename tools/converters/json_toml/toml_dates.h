#pragma once

#include <toml++/toml.h>

#include <string>
#include <string_view>

namespace quillbarn::json_toml {

// Dates and times in their TOML notation: "1979-05-27", "07:32:00.5", "1979-05-27T07:32:00Z",
// "1979-05-27T00:32:00-07:00" ("T" upper case, an offset of zero as "Z", the fraction of a
// second without trailing zeros).
std::string dateNotation(const toml::date& date);
std::string timeNotation(const toml::time& time);
std::string dateTimeNotation(const toml::date_time& moment);

// Whether `text` is exactly a TOML offset date-time, local date-time, local date or local time,
// which TOML reads written bare.
bool isTomlDate(std::string_view text);

}  // namespace quillbarn::json_toml
