/*
 * Shared plumbing for converter commands and subcommands: it collects the value, checks unit codes
 * and hands both to a conversion function. Codes are checked before any conversion runs, and on
 * the command line before standard input is touched.
 */
#include "tools/converters/conversion_command.h"

#include <utility>

#include "core/cli/input.h"

namespace quillbarn {
namespace {

// A unit argument that must be one of the codes the converter knows.
Expected<std::string> unitArgument(const CommandArgs& args, std::string_view name,
                                   UnitCodes codes) {
  std::string code = args.string(name);
  if (!codes.accepts(code)) return failure(std::string(codes.message));
  return code;
}

}  // namespace

std::optional<std::string> cliValue(CliIo& io, std::size_t first) {
  const auto args = io.args();
  if (args.size() <= first) {
    const std::optional<std::string_view> input = io.readInput("-");
    // The reader's result is a view, so it is copied into a string the caller can own.
    if (!input) return std::nullopt;
    return std::string(*input);
  }
  std::string value(args[first]);
  // Lets an unquoted value of several words work: the arguments Jan, 15 and 2024 become "Jan 15
  // 2024".
  for (std::size_t i = first + 1; i < args.size(); ++i) {
    value += ' ';
    value += args[i];
  }
  return value;
}

// When both codes are bad, "from" is the one that ends the command.
CommandResult runUnitCommand(const CommandArgs& args, UnitCodes codes, UnitConversion convert) {
  const Expected<std::string> from = unitArgument(args, "from", codes);
  if (!from) return failure(from.error());
  const Expected<std::string> to = unitArgument(args, "to", codes);
  if (!to) return failure(to.error());
  const Expected<std::vector<Row>> line = convert(args.string("text"), *from, *to);
  if (!line) return failure(line.error());
  // Relies on `convert` returning at least one row on success; its label is dropped.
  return textReply(line->front().value);
}

int runUnitCli(CliIo& io, UnitCodes codes, UnitConversion convert) {
  const auto args = io.args();
  if (args.size() < 2) return io.usage();
  if (!codes.accepts(args[0]) || !codes.accepts(args[1])) return io.fail(codes.message);
  // The value starts at index 2, after the two codes. Capturing by reference is fine because the
  // lambda is called before this function returns.
  return printConversion(io, 2,
                         [&](std::string_view value) { return convert(value, args[0], args[1]); });
}

}  // namespace quillbarn
