#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbarn {

// The whole-number value of a command-line option, or nullopt when `text` is not a decimal
// integer within [min, max].
std::optional<std::int64_t> parseOptionNumber(std::string_view text, std::int64_t min,
                                              std::int64_t max);

// The message for an option value that parseOptionNumber refused.
std::string optionRangeMessage(std::string_view option, std::int64_t min, std::int64_t max);

// Finds "OPTION VALUE" among `args` and takes both out: the value, or nullopt when the option
// is absent. An option without a value stays in `args`, for the caller's check to refuse.
std::optional<std::string_view> takeOption(std::vector<std::string_view>& args,
                                           std::string_view option);

}  // namespace quillbarn
