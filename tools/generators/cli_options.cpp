/*
 * Turns option text into a bounded whole number and words the complaint for text that was refused.
 */
#include "tools/generators/cli_options.h"

#include <charconv>

namespace quillbarn {

std::optional<std::int64_t> parseOptionNumber(std::string_view text, std::int64_t min,
                                              std::int64_t max) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the comparison with the end is what
  // refuses "12x"; an empty text comes back as an error.
  if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) {
    return std::nullopt;
  }
  return number;
}

std::string optionRangeMessage(std::string_view option, std::int64_t min, std::int64_t max) {
  return "选项 " + std::string(option) + " 必须是 " + std::to_string(min) + " 到 " +
         std::to_string(max) + " 之间的整数";
}

}  // namespace quillbarn
