#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// The symbol of scale "c", "f" or "k" ("℃", "℉", "K"); nullopt for any other code.
std::optional<std::string_view> temperatureSymbol(std::string_view scale);

// A temperature with exactly two decimals, rounded from the double's exact value with ties away
// from zero ("-0.00" for a negative value that rounds to zero); from 1e21 in magnitude, and for
// infinities, the number text form instead.
std::string twoDecimals(double value);

// "25℃ = 77.00℉": the number at the start of `text` (after trimming) converted from scale
// `from` to scale `to` through Celsius, in one row with an empty label. Messages: "请输入温度值",
// "请输入有效的数字". Both codes must be scale codes.
Expected<std::vector<Row>> convertTemperature(std::string_view text, std::string_view from,
                                              std::string_view to);

}  // namespace quillbarn
