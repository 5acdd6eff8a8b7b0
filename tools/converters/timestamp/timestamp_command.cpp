/*
 * Offers timestamp conversion both as a command with named arguments and as a command-line tool.
 * Each checks the unit, then lets isTimestampColumn choose between converting a column and showing
 * the rows of one value.
 */
#include "tools/converters/timestamp/timestamp_command.h"

#include <string>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "core/time/civil_days.h"
#include "tools/converters/conversion_command.h"
#include "tools/converters/date/date_reader.h"
#include "tools/converters/timestamp/timestamp.h"

namespace quillbarn {
namespace {

Instant instantOfMilliseconds(std::int64_t milliseconds) {
  // Rounds down, so -1 ms becomes second -1 and 999000000 ns.
  const std::int64_t seconds = floorDiv(milliseconds, 1000);
  return {seconds, static_cast<int>(milliseconds - seconds * 1000) * 1000000};
}

// The column text comes without a final newline, so it is added here.
int printColumn(CliIo& io, const Expected<std::string>& column) {
  if (!column) return cliStatus(io, column);
  io.out().write(*column);
  io.out().write("\n");
  return 0;
}

}  // namespace

CommandResult timestampConvertCommand(const CommandArgs& args) {
  const std::optional<TimestampUnit> unit = timestampUnit(args.string("unit"));
  if (!unit) return failure(std::string(kTimestampUnitMessage));
  const std::string text = args.string("text");
  if (isTimestampColumn(text)) {
    const Expected<std::string> column = convertTimestampColumn(text, *unit);
    if (!column) return failure(column.error());
    return textReply(*column);
  }
  // A caller can fix the current time, in milliseconds, to get a repeatable relative row. Columns
  // have no such row and return before this.
  const Instant now = args.has("now")
                          ? instantOfMilliseconds(args.integer("now", -kMaxInstant, kMaxInstant))
                          : currentInstant();
  return rowsReply(convertTimestamp(text, *unit, now));
}

int timestampCli(CliIo& io) {
  // A copy, so that the option can be taken out and what remains is the values.
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  TimestampUnit unit = TimestampUnit::kAuto;
  if (const std::optional<std::string_view> code = takeOption(args, "--unit")) {
    const std::optional<TimestampUnit> chosen = timestampUnit(*code);
    if (!chosen) return io.fail(kTimestampUnitMessage);
    unit = *chosen;
  }
  std::string text;
  // Input is read when no value was given as an argument.
  if (args.empty()) {
    const std::optional<std::string_view> input = io.readInput("-");
    if (!input) return kCliFailure;
    text = *input;
  }
  // Each argument is one value, so several make a column.
  for (const std::string_view value : args) {
    // Separates values, so none is added before the first.
    if (!text.empty()) text += '\n';
    text += value;
  }
  if (isTimestampColumn(text)) return printColumn(io, convertTimestampColumn(text, unit));
  return printRows(io, convertTimestamp(text, unit, currentInstant()));
}

}  // namespace quillbarn
