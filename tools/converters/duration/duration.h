#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// Milliseconds in one of "ms", "s", "min", "h", "d"; nullopt for any other code.
std::optional<double> durationUnitFactor(std::string_view code);

// "3600 s = 60 min": the number at the start of `text` (after trimming) converted from unit
// `from` to unit `to` as value × factor(from) ÷ factor(to), in one row with an empty label.
// Messages: "请输入时长数值", "请输入有效的正数" (no number, or a negative one). Both codes
// must be unit codes.
Expected<std::vector<Row>> convertDuration(std::string_view text, std::string_view from,
                                           std::string_view to);

}  // namespace quillbarn
