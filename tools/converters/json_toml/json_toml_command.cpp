/*
 * Offers the conversions to two kinds of caller: a command that takes named arguments and returns
 * the text as a reply, and a command line tool that picks the direction from its first argument.
 * Both pass failures on with the converter's own message.
 */
#include "tools/converters/json_toml/json_toml_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/cli/input.h"
#include "tools/converters/json_toml/json_toml.h"

namespace quillbarn {

CommandResult jsonToTomlCommand(const CommandArgs& args) {
  StringSink toml;
  const Expected<> done = jsonToToml(args.string("text"), {args.boolean("dates")}, toml);
  if (!done) return failure(done.error());
  return textReply(toml.text);
}

int tomlCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  if (args.empty()) return io.usage();
  const std::string_view direction = args[0];
  args.erase(args.begin());
  TomlWriteOptions options;
  if (direction == "from-json") {
    // The flag may stand before or after the file name. One occurrence is removed, so a repeated
    // flag counts as a file argument below.
    const auto flag = std::find(args.begin(), args.end(), "--dates");
    options.dates = flag != args.end();
    if (options.dates) args.erase(flag);
  } else if (direction != "to-json") {
    return io.usage();
  }
  if (args.size() > 1) return io.usage();
  const std::optional<std::string_view> input = io.readInput(args.empty() ? "-" : args[0]);
  if (!input) return kCliFailure;
  if (direction == "from-json") return cliStatus(io, jsonToToml(*input, options, io.out()));
  const Expected<> done = tomlToJson(*input, io.out());
  // TOML ends with a line feed; JSON is given one, as a text file has.
  if (done) io.out().write("\n");
  return cliStatus(io, done);
}

}  // namespace quillbarn
