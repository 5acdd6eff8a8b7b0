/*
 * Connects the date, number base, duration, temperature and colour converters to bridge commands
 * and command-line subcommands. Each entry point checks its base or unit codes, passes the text to
 * its converter and hands the resulting Conversion to a shared formatter. Commands end in
 * rowsReply or lineReply, apart from colour, which builds its own object; subcommands end in
 * printRows. Bad codes raise CommandError in commands but go through io.fail in subcommands.
 */
#include "tools/converters/converter_commands.h"

#include <optional>
#include <string>

#include "tools/converters/color/color.h"
#include "tools/converters/date/date_convert.h"
#include "tools/converters/duration/duration.h"
#include "tools/converters/number_base/number_base.h"
#include "tools/converters/temperature/temperature.h"

namespace quillbarn {
namespace {

// Each message serves both the command and the subcommand of its converter, so the two refuse a
// bad code in the same words.
constexpr const char* kBadBase = "进制必须是 2、8、10 或 16";
constexpr const char* kBadDurationUnit = "时长单位必须是 ms、s、min、h 或 d";
constexpr const char* kBadTemperatureScale = "温度单位必须是 c、f 或 k";

// Compares text exactly, so "8" is accepted but "08" and "+8" are not.
std::optional<int> baseOf(std::string_view text) {
  for (const int base : {2, 8, 10, 16}) {
    if (text == std::to_string(base)) return base;
  }
  return std::nullopt;
}

// Writes only the "rows" key and its array. The caller must have an object open and must close it,
// which lets colorConvertCommand put "swatch" in the same object.
void addRows(json::Builder& builder, const std::vector<Row>& rows) {
  builder.key("rows");
  builder.beginArray();
  for (const Row& row : rows) {
    builder.beginObject();
    builder.key("label");
    builder.string(row.label);
    builder.key("value");
    builder.string(row.value);
    builder.end();
  }
  builder.end();
}

CommandResult rowsReply(const Conversion& conversion) {
  if (!conversion.ok()) return failure(conversion.error);
  json::Builder builder;
  builder.beginObject();
  addRows(builder, conversion.rows);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

// For converters with a one-line result. A successful conversion must hold at least one row, as
// front() is taken without a check.
CommandResult lineReply(const Conversion& conversion) {
  if (!conversion.ok()) return failure(conversion.error);
  return textReply(conversion.rows.front().value);
}

// A unit argument that must be one of the codes `accepts` knows.
template <typename Accepts>
std::string unitArgument(const CommandArgs& args, std::string_view name, Accepts accepts,
                         const char* message) {
  std::string code = args.string(name);
  if (!accepts(code)) throw CommandError(message);
  return code;
}

// The value of a subcommand: its arguments from `first` on joined by spaces, or else standard
// input.
std::optional<std::string> cliValue(CliIo& io, std::size_t first) {
  const auto args = io.args();
  // Standard input is read only when no value argument is present; an empty argument still counts
  // as a value.
  if (args.size() <= first) {
    const std::optional<std::string_view> input = io.readInput("-");
    if (!input) return std::nullopt;
    return std::string(*input);
  }
  std::string value(args[first]);
  for (std::size_t i = first + 1; i < args.size(); ++i) {
    value += ' ';
    value += args[i];
  }
  return value;
}

// Returns the exit code. A row with an empty label prints its bare value, without a leading space,
// so single-line results can be used directly by other programs.
int printRows(CliIo& io, const Conversion& conversion) {
  if (!conversion.ok()) return io.fail(conversion.error);
  for (const Row& row : conversion.rows) {
    if (!row.label.empty()) {
      io.out().write(row.label);
      io.out().write(" ");
    }
    io.out().write(row.value);
    io.out().write("\n");
  }
  return 0;
}

// A code is valid exactly when the converter's own lookup knows it, so no second list needs to be
// kept in step.
bool isDurationUnit(std::string_view code) { return durationUnitFactor(code).has_value(); }
bool isTemperatureScale(std::string_view code) { return temperatureSymbol(code).has_value(); }

// A subcommand taking two unit codes and then the value: checks the codes and converts.
template <typename Convert>
int runTwoUnitCli(CliIo& io, bool (*accepts)(std::string_view), const char* message,
                  Convert convert) {
  const auto args = io.args();
  // Codes are checked before cliValue runs, so a wrong unit is reported without waiting for
  // standard input.
  if (args.size() < 2) return io.usage();
  if (!accepts(args[0]) || !accepts(args[1])) return io.fail(message);
  const std::optional<std::string> value = cliValue(io, 2);
  if (!value) return 1;
  return printRows(io, convert(*value, args[0], args[1]));
}

}  // namespace

CommandResult dateConvertCommand(const CommandArgs& args) {
  return rowsReply(convertDate(args.string("text")));
}

CommandResult baseConvertCommand(const CommandArgs& args) {
  // The range alone would let through numbers such as 3, so the value goes back to text and
  // through baseOf, the same list the subcommand uses.
  const std::optional<int> base = baseOf(std::to_string(args.integer("base", 2, 16)));
  if (!base) throw CommandError(kBadBase);
  return rowsReply(convertNumberBase(args.string("text"), *base));
}

CommandResult durationConvertCommand(const CommandArgs& args) {
  // "from" is checked before "to", and both before the text is converted.
  const std::string from = unitArgument(args, "from", isDurationUnit, kBadDurationUnit);
  const std::string to = unitArgument(args, "to", isDurationUnit, kBadDurationUnit);
  return lineReply(convertDuration(args.string("text"), from, to));
}

CommandResult tempConvertCommand(const CommandArgs& args) {
  const std::string from = unitArgument(args, "from", isTemperatureScale, kBadTemperatureScale);
  const std::string to = unitArgument(args, "to", isTemperatureScale, kBadTemperatureScale);
  return lineReply(convertTemperature(args.string("text"), from, to));
}

CommandResult colorConvertCommand(const CommandArgs& args) {
  // Filled by convertColor alongside the rows, and used only once ok() has confirmed success.
  Rgb color{};
  const Conversion conversion = convertColor(args.string("text"), &color);
  if (!conversion.ok()) return failure(conversion.error);
  json::Builder builder;
  builder.beginObject();
  builder.key("swatch");
  builder.string(cssColor(color));
  addRows(builder, conversion.rows);
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int dateCli(CliIo& io) {
  const std::optional<std::string> value = cliValue(io, 0);
  return value ? printRows(io, convertDate(*value)) : 1;
}

int baseCli(CliIo& io) {
  // The base is mandatory and comes first, so the number starts at argument 1: `base 16 ff`
  // converts "ff" from base 16.
  if (io.args().empty()) return io.usage();
  const std::optional<int> base = baseOf(io.args()[0]);
  if (!base) return io.fail(kBadBase);
  const std::optional<std::string> value = cliValue(io, 1);
  return value ? printRows(io, convertNumberBase(*value, *base)) : 1;
}

int durationCli(CliIo& io) {
  return runTwoUnitCli(io, isDurationUnit, kBadDurationUnit, convertDuration);
}

int tempCli(CliIo& io) {
  return runTwoUnitCli(io, isTemperatureScale, kBadTemperatureScale, convertTemperature);
}

// Joining the arguments lets an unquoted colour with spaces after its commas arrive as one text.
int colorCli(CliIo& io) {
  const std::optional<std::string> value = cliValue(io, 0);
  return value ? printRows(io, convertColor(*value)) : 1;
}

}  // namespace quillbarn
