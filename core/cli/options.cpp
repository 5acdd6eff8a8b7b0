/*
 * Helpers for subcommands that pull options out of their arguments and check numeric values.
 */
#include "core/cli/options.h"

#include <algorithm>
#include <charconv>

namespace quillbarn {

std::optional<std::int64_t> parseOptionNumber(std::string_view text, std::int64_t min,
                                              std::int64_t max) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed: "12x" parses as 12 but stops at the x. Empty text, a leading
  // plus or space, and values beyond 64 bits are refused too.
  if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) {
    return std::nullopt;
  }
  return number;
}

std::string optionRangeMessage(std::string_view option, std::int64_t min, std::int64_t max) {
  return "选项 " + std::string(option) + " 必须是 " + std::to_string(min) + " 到 " +
         std::to_string(max) + " 之间的整数";
}

std::optional<std::string_view> takeOption(std::vector<std::string_view>& args,
                                           std::string_view option) {
  const auto found = std::find(args.begin(), args.end(), option);
  if (found == args.end() || found + 1 == args.end()) return std::nullopt;
  const std::string_view value = *(found + 1);
  // Only the first occurrence is removed. The value stays usable, since erasing drops views, not
  // the characters behind them.
  args.erase(found, found + 2);
  return value;
}

}  // namespace quillbarn
