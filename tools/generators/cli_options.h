#pragma once

// The options of the generators' subcommands ("-n 5", "--upper"), each checked as it is read.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/cli/cli_io.h"
#include "core/failure.h"

namespace quillbarn {

struct CliOption {
  std::string_view name;
  bool takesValue;
  // Takes the word after the option (nothing for a switch), or fails with the message.
  std::function<Expected<>(std::string_view value)> take;
};

// An option whose value is a whole number within [min, max], kept in `number`.
CliOption numberOption(std::string_view name, std::int64_t min, std::int64_t max,
                       std::int64_t& number);

// A switch that sets `flag` to `value`.
CliOption switchOption(std::string_view name, bool& flag, bool value);

// Reads the subcommand's words as `options`, in order; a later one overrides an earlier one.
// nullopt when all were taken; else the exit status once the usage (a word that is no option, an
// option without its value) or the message of a refused value has been printed.
std::optional<int> readCliOptions(CliIo& io, std::span<const CliOption> options);

}  // namespace quillbarn
