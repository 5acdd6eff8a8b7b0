#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "tools/converters/row.h"

namespace quillbarn {

// The seven notations of the date in `text`: four local date layouts, ISO 8601 in UTC and the
// Unix timestamp in seconds and milliseconds. Or "请输入日期" / "无法识别的日期格式".
Expected<std::vector<Row>> convertDate(std::string_view text);

// The seven rows for an instant (milliseconds since 1970-01-01Z) in the current time zone.
std::vector<Row> dateRows(std::int64_t instant);

}  // namespace quillbarn
