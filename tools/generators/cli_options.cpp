/*
 * Builds options whose callbacks write straight into the caller's variables, and matches a
 * subcommand's words against them from left to right.
 */
#include "tools/generators/cli_options.h"

#include <algorithm>

#include "core/cli/input.h"
#include "core/cli/options.h"

namespace quillbarn {

CliOption numberOption(std::string_view name, std::int64_t min, std::int64_t max,
                       std::int64_t& number) {
  // `number` is held by reference and must outlive the option; a refused value leaves it as it
  // was.
  return {name, true, [name, min, max, &number](std::string_view value) -> Expected<> {
            const std::optional<std::int64_t> parsed = parseOptionNumber(value, min, max);
            if (!parsed) return failure(optionRangeMessage(name, min, max));
            number = *parsed;
            return {};
          }};
}

CliOption switchOption(std::string_view name, bool& flag, bool value) {
  return {name, false, [&flag, value](std::string_view) -> Expected<> {
            flag = value;
            return {};
          }};
}

std::optional<int> readCliOptions(CliIo& io, std::span<const CliOption> options) {
  const auto args = io.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto option = std::ranges::find(options, args[i], &CliOption::name);
    // A last word such as "-n" with nothing after it gets the usage, not an empty value.
    if (option == options.end() || (option->takesValue && i + 1 == args.size())) {
      return io.usage();
    }
    // Stepping `i` here consumes the value, so in "-n 5 --upper" the 5 is not looked up as an
    // option.
    const std::string_view value = option->takesValue ? args[++i] : std::string_view();
    if (const Expected<> taken = option->take(value); !taken) return cliStatus(io, taken);
  }
  return std::nullopt;
}

}  // namespace quillbarn
