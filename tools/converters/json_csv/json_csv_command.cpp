/*
 * Connects the two conversions to the command interface and the command line. Both routes turn
 * text codes into options through the same small parsers, so they accept the same spellings and
 * refuse with the same messages. On the command line, options and flags are taken out of a local
 * argument list first, and what remains is treated as the input file. printConverted then reads,
 * converts and prints for both directions.
 */
#include "tools/converters/json_csv/json_csv_command.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/converters/json_csv/json_csv.h"

namespace quillbarn {
namespace {

constexpr std::string_view kSeparatorMessage = "分隔符必须是逗号、分号或制表符";
constexpr std::string_view kNestedMessage = "嵌套值的写法必须是 dotted 或 json";

// "," ";" and a tab; "tab" too, for the command line.
std::optional<char> separatorOf(std::string_view code) {
  // Each of these codes is a single character, so the first one is the separator itself.
  if (code == "," || code == ";" || code == "\t") return code[0];
  if (code == "tab") return '\t';
  return std::nullopt;
}

std::optional<NestedValues> nestedOf(std::string_view code) {
  if (code == "dotted") return NestedValues::kDottedKeys;
  if (code == "json") return NestedValues::kJsonText;
  return std::nullopt;
}

CommandResult reply(const Expected<std::string>& text) {
  if (!text) return failure(text.error());
  return textReply(*text);
}

// Takes `flag` out of `args`: whether it was there.
bool takeFlag(std::vector<std::string_view>& args, std::string_view flag) {
  const auto found = std::find(args.begin(), args.end(), flag);
  if (found == args.end()) return false;
  // Only the first occurrence is removed. The removal matters because printConverted counts
  // whatever is left as file arguments.
  args.erase(found);
  return true;
}

// --separator, or a comma; nullopt once the refusal has been printed.
std::optional<char> cliSeparator(CliIo& io, std::vector<std::string_view>& args) {
  const std::optional<std::string_view> code = takeOption(args, "--separator");
  // A missing option is not an error, unlike an unknown code, so callers can treat nullopt purely
  // as a failure already reported.
  if (!code) return ',';
  const std::optional<char> separator = separatorOf(*code);
  if (!separator) io.fail(kSeparatorMessage);
  return separator;
}

// Reads the file named by the one argument left, or standard input, and prints `convert` of it.
template <typename Convert>
int printConverted(CliIo& io, const std::vector<std::string_view>& args, Convert convert) {
  // Options must be gone from the list by now; more than one remaining argument gets the usage
  // text.
  if (args.size() > 1) return io.usage();
  const std::optional<std::string_view> input = io.readInput(args.empty() ? "-" : args[0]);
  if (!input) return kCliFailure;
  const Expected<std::string> text = convert(*input);
  if (!text) return cliStatus(io, text);
  io.out().write(*text);
  // CSV records already end in a line feed, so this adds one only to text without it, such as the
  // empty result of an empty array.
  if (!text->ends_with('\n')) io.out().write("\n");
  return 0;
}

}  // namespace

CommandResult jsonToCsvCommand(const CommandArgs& args) {
  // Codes are checked before the text is converted, and no default comma is filled in here as
  // cliSeparator does.
  const std::optional<char> separator = separatorOf(args.string("separator"));
  if (!separator) return failure(std::string(kSeparatorMessage));
  const std::optional<NestedValues> nested = nestedOf(args.string("nested"));
  if (!nested) return failure(std::string(kNestedMessage));
  return reply(jsonToCsv(args.string("text"), {*separator, *nested, args.boolean("bom")}));
}

CommandResult csvToJsonCommand(const CommandArgs& args) {
  const std::optional<char> separator = separatorOf(args.string("separator"));
  if (!separator) return failure(std::string(kSeparatorMessage));
  return reply(csvToJson(args.string("text"), {*separator, args.boolean("typed")}));
}

int jsonToCsvCli(CliIo& io) {
  // A copy, so that taking options out leaves the arguments held by io untouched.
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<char> separator = cliSeparator(io, args);
  if (!separator) return kCliFailure;
  NestedValues nested = NestedValues::kDottedKeys;
  if (const std::optional<std::string_view> code = takeOption(args, "--nested")) {
    const std::optional<NestedValues> chosen = nestedOf(*code);
    if (!chosen) return io.fail(kNestedMessage);
    nested = *chosen;
  }
  // The flag is taken while the options are built, before the remaining arguments are counted.
  const CsvWriteOptions options{*separator, nested, takeFlag(args, "--bom")};
  return printConverted(io, args, [&](std::string_view json) { return jsonToCsv(json, options); });
}

int csvToJsonCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<char> separator = cliSeparator(io, args);
  if (!separator) return kCliFailure;
  const CsvReadOptions options{*separator, takeFlag(args, "--typed")};
  // Capturing the options by reference is enough, since printConverted calls the conversion before
  // it returns.
  return printConverted(io, args, [&](std::string_view csv) { return csvToJson(csv, options); });
}

}  // namespace quillbarn
