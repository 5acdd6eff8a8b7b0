#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbarn {

// The exit status of a failure whose reason CliIo has already printed (as readInput does).
inline constexpr int kCliFailure = 1;

// The whole-number value of a command-line option, or nullopt when `text` is not a decimal
// integer within [min, max].
std::optional<std::int64_t> parseOptionNumber(std::string_view text, std::int64_t min,
                                              std::int64_t max);

// The message for an option value that parseOptionNumber refused.
std::string optionRangeMessage(std::string_view option, std::int64_t min, std::int64_t max);

}  // namespace quillbarn
