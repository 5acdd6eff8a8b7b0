#pragma once

// The command table: named operations that the page (through the host's bridge) and
// quillbarn-cli call with a JSON object of arguments.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/json/json.h"
#include "core/text/text_sink.h"

namespace quillbarn {

struct CommandReply {
  bool ok;
  std::string text;  // ok: the result as JSON text; else the user-facing message
};

// Runs the command `name` with `argsJson`, a JSON object. Never throws: an unknown command, bad
// arguments and every failure come back as a message.
CommandReply invokeCommand(std::string_view name, std::string_view argsJson);

// Every command name, in table order.
std::vector<std::string_view> commandNames();

// --- For the commands themselves ---

// What every face shows when an operation runs out of memory.
inline constexpr std::string_view kOutOfMemory = "内存不足，无法完成操作";

// Thrown by CommandArgs when an argument is missing or of the wrong kind; runCommand turns it into
// the reply's message. Commands themselves fail by returning a Failure.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments of one call. Valid while the call runs.
class CommandArgs {
 public:
  CommandArgs(std::string_view command, json::Value object) : command_(command), object_(object) {}

  // The string argument `name` as WTF-8; throws CommandError naming the argument and the
  // command when it is missing or not a string.
  std::string string(std::string_view name) const;
  // The integer argument `name` (a JSON number without fraction or exponent, within
  // [min, max]); throws CommandError when it is missing, not such a number or out of range.
  std::int64_t integer(std::string_view name, std::int64_t min, std::int64_t max) const;
  // The boolean argument `name`; throws CommandError when it is missing or not true/false.
  bool boolean(std::string_view name) const;
  // Whether the argument `name` was given at all.
  bool has(std::string_view name) const { return find(name).has_value(); }

 private:
  std::optional<json::Value> find(std::string_view name) const;
  json::Value require(std::string_view name, bool (*accepts)(json::Kind),
                      std::string_view kindName) const;

  std::string_view command_;
  json::Value object_;
};

// What a command gives back: its result as JSON text, or the message.
using CommandResult = Expected<std::string>;

using CommandHandler = CommandResult (*)(const CommandArgs& args);

// A result that is the JSON string `wtf8`.
CommandResult textReply(std::string_view wtf8);
// A result that is the value `document` (built with json::Builder).
CommandResult jsonReply(const json::Document& document);

// Parses `argsJson`, checks that it is an object and runs `handler`, turning its failure,
// CommandError and exhaustion of memory into the reply's message.
CommandReply runCommand(std::string_view name, std::string_view argsJson,
                        const std::function<CommandResult(const CommandArgs&)>& handler);

// A text operation: reads `input` and writes its result to `out`, or fails with the message its
// tool shows (having written nothing). The table makes each a command taking {text} and a
// quillbarn-cli subcommand `WORDS [FILE]`.
using TextOperation = Expected<> (*)(std::string_view input, TextSink& out);

// A query of a document: writes what `expression` selects in `document` to `out`. The table makes
// each a command taking {document, expression} and a subcommand `WORDS EXPRESSION [FILE]`.
using QueryOperation = Expected<> (*)(std::string_view document, std::string_view expression,
                                      TextSink& out);

// Runs a text operation, turning exhaustion of memory into the message the window shows for it.
Expected<> applyTextOperation(TextOperation operation, std::string_view input, TextSink& out);

// The same for a query.
Expected<> applyQueryOperation(QueryOperation operation, std::string_view document,
                               std::string_view expression, TextSink& out);

// Runs a text operation as a command: reads the argument `text`, replies with the result as a
// JSON string or with the operation's message.
CommandResult runTextOperation(const CommandArgs& args, TextOperation operation);

// Runs a query as a command on the arguments `document` and `expression`.
CommandResult runQueryOperation(const CommandArgs& args, QueryOperation operation);

}  // namespace quillbarn
