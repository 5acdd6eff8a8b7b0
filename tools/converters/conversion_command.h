#pragma once

// What the converters' commands share. A command replies with {"rows": [{"label", "value"}, …]}
// or with the one line of its result as a JSON string; a subcommand prints the same rows, one a
// line, taking the value from its last arguments or else from standard input.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cli/cli_io.h"
#include "core/command.h"
#include "core/json/json.h"
#include "core/rows.h"

namespace quillbarn {

// The value of a subcommand: its arguments from `first` on joined by spaces, or else standard
// input. nullopt once the reason why it cannot be read has been printed.
std::optional<std::string> cliValue(CliIo& io, std::size_t first);

// Prints what `convert` makes of the subcommand's value taken from its arguments at `first` on.
template <typename Convert>
int printConversion(CliIo& io, std::size_t first, Convert convert) {
  const std::optional<std::string> value = cliValue(io, first);
  return value ? printRows(io, convert(*value)) : kCliFailure;
}

// The unit codes of a converter between two units, and the message refusing any other.
struct UnitCodes {
  bool (*accepts)(std::string_view code);
  std::string_view message;
};

using UnitConversion = Expected<std::vector<Row>> (*)(std::string_view text, std::string_view from,
                                                      std::string_view to);

// {text, from, to}: checks both codes and replies with the one line `convert` makes.
CommandResult runUnitCommand(const CommandArgs& args, UnitCodes codes, UnitConversion convert);

// `NAME FROM TO [VALUE]`: checks both codes and prints the line `convert` makes.
int runUnitCli(CliIo& io, UnitCodes codes, UnitConversion convert);

}  // namespace quillbarn
