#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// The seven notations of the date in `text`: four local date layouts, ISO 8601 in UTC and the
// Unix timestamp in seconds and milliseconds. Or "请输入日期" / "无法识别的日期格式".
Expected<std::vector<Row>> convertDate(std::string_view text);

// The seven rows for an instant (milliseconds since 1970-01-01Z) in the current time zone.
std::vector<Row> dateRows(std::int64_t instant);

// 0 to 99 in two digits.
std::string twoDigits(int value);

// A year as ISO 8601 writes it: 0 to 9999 in four digits, others as a sign and six digits.
std::string isoYear(std::int64_t year);

}  // namespace quillbarn
