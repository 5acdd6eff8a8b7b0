/*
 * Runs a command from its JSON arguments to its reply. runCommand parses the text, wraps the
 * object in CommandArgs and calls the handler, whose getters throw CommandError for a bad argument
 * while its own failures come back as values; both end up as the reply's message. Text and query
 * operations get there through adapters that read the string arguments, collect the output in a
 * StringSink and quote it as a JSON string.
 */
#include "core/command.h"

#include <charconv>
#include <new>

namespace quillbarn {

std::optional<json::Value> CommandArgs::find(std::string_view name) const {
  std::string scratch;
  // Keys are distinct after parsing: a repeated key has already taken its last value.
  for (const json::Member member : object_.members()) {
    if (member.key.string(scratch) == name) return member.value;
  }
  return std::nullopt;
}

// The getters go through here, so a missing argument is reported before a wrong kind. A null
// argument counts as present: {"name":null} gets the wrong-kind message, not the missing one.
json::Value CommandArgs::require(std::string_view name, bool (*accepts)(json::Kind),
                                 std::string_view kindName) const {
  const std::optional<json::Value> value = find(name);
  if (!value) {
    throw CommandError("命令 " + std::string(command_) + " 缺少参数 " + std::string(name));
  }
  if (!accepts(value->kind())) {
    throw CommandError("命令 " + std::string(command_) + " 的参数 " + std::string(name) +
                       " 必须是" + std::string(kindName));
  }
  return *value;
}

std::string CommandArgs::string(std::string_view name) const {
  return require(
             name, [](json::Kind kind) { return kind == json::Kind::kString; }, "字符串")
      .string();
}

std::int64_t CommandArgs::integer(std::string_view name, std::int64_t min, std::int64_t max) const {
  const std::string_view text =
      require(
          name, [](json::Kind kind) { return kind == json::Kind::kNumber; }, "整数")
          .numberText();
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number is checked as text, so 1.5 and 1e3 are refused because parsing stops at the point
  // or the e. A value too large for 64 bits sets error and gets the same range message.
  if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) {
    throw CommandError("命令 " + std::string(command_) + " 的参数 " + std::string(name) +
                       " 必须是 " + std::to_string(min) + " 到 " + std::to_string(max) +
                       " 之间的整数");
  }
  return number;
}

bool CommandArgs::boolean(std::string_view name) const {
  // JSON true and false are separate kinds, so both are accepted here and the kind itself then
  // gives the value.
  const auto isBoolean = [](json::Kind kind) {
    return kind == json::Kind::kTrue || kind == json::Kind::kFalse;
  };
  return require(name, isBoolean, "布尔值").kind() == json::Kind::kTrue;
}

CommandResult textReply(std::string_view wtf8) { return json::quote(wtf8); }

CommandResult jsonReply(const json::Document& document) {
  return json::toText(document.root(), json::Layout::kCompact);
}

CommandReply runCommand(std::string_view name, std::string_view argsJson,
                        const std::function<CommandResult(const CommandArgs&)>& handler) {
  try {
    const json::ParseResult parsed = json::parse(argsJson);
    if (!parsed.ok()) {
      return {false, "命令 " + std::string(name) +
                         " 的参数不是有效的 JSON: " + parsed.error->describe(argsJson)};
    }
    const json::Value args = parsed.document.root();
    // Valid JSON such as [] or "x" is refused here, before CommandArgs looks for members in it.
    if (args.kind() != json::Kind::kObject) {
      return {false, "命令 " + std::string(name) + " 的参数必须是 JSON 对象"};
    }
    CommandResult result = handler(CommandArgs(name, args));
    // A failure the handler returns takes this path; the catch blocks below serve only what is
    // thrown.
    if (!result) return {false, std::move(result.error().message)};
    return {true, std::move(*result)};
  } catch (const CommandError& error) {
    return {false, error.what()};
  } catch (const std::bad_alloc&) {
    return {false, std::string(kOutOfMemory)};
  }
}

CommandResult runTextOperation(const CommandArgs& args, TextOperation operation) {
  const std::string text = args.string("text");
  StringSink result;
  // On failure whatever the sink collected is dropped, and the reply carries the message alone.
  if (Expected<> done = applyTextOperation(operation, text, result); !done) {
    return failure(std::move(done.error()));
  }
  // Quoting runs outside applyTextOperation's try block, so running out of memory here is caught
  // by runCommand instead.
  return textReply(result.text);
}

CommandResult runQueryOperation(const CommandArgs& args, QueryOperation operation) {
  const std::string document = args.string("document");
  const std::string expression = args.string("expression");
  StringSink result;
  if (Expected<> done = applyQueryOperation(operation, document, expression, result); !done) {
    return failure(std::move(done.error()));
  }
  return textReply(result.text);
}

// Memory exhaustion is caught here as well as in runCommand, so a caller that streams to its own
// sink gets a failure instead of an exception.
Expected<> applyTextOperation(TextOperation operation, std::string_view input, TextSink& out) {
  try {
    return operation(input, out);
  } catch (const std::bad_alloc&) {
    return failure(std::string(kOutOfMemory));
  }
}

Expected<> applyQueryOperation(QueryOperation operation, std::string_view document,
                               std::string_view expression, TextSink& out) {
  try {
    return operation(document, expression, out);
  } catch (const std::bad_alloc&) {
    return failure(std::string(kOutOfMemory));
  }
}

}  // namespace quillbarn
