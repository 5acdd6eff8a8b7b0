// invokeCommand and invokeBytesCommand over the tools' table and the host's own command.

#include <string>

#include "core/bytes_command.h"
#include "core/greet.h"
#include "core/text/utf8.h"
#include "tools/tool_table.h"

namespace quillbarn {
namespace {

// The host's own command, used by no tool.
constexpr ToolCommand kGreet{"greet", "", CommandHandler{greet}};

const ToolCommand* findCommand(std::string_view name) {
  if (name == kGreet.name) return &kGreet;
  for (const ToolCommand& command : toolCommands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// Runs `command` with the arguments of one call.
CommandResult run(const ToolCommand& command, const CommandArgs& args) {
  if (const auto* text = std::get_if<TextOperation>(&command.run)) {
    return runTextOperation(args, *text);
  }
  if (const auto* query = std::get_if<QueryOperation>(&command.run)) {
    return runQueryOperation(args, *query);
  }
  if (const auto* handler = std::get_if<CommandHandler>(&command.run)) return (*handler)(args);
  return failure("命令 " + std::string(command.name) + " 只能通过字节通道调用");
}

// Runs `command` with `input` as its `text`. A text operation's result goes to `output` as its
// text, any other command's as its JSON; the result holds the reply's fields.
CommandResult runWithTextInput(const ToolCommand& command, std::string_view input,
                               std::string& output) {
  // The operations take text as every string of the program is held; bytes that are not that
  // never reach them.
  if (!isValidWtf8(input)) {
    return failure("命令 " + std::string(command.name) + " 的文本不是有效的 UTF-8");
  }
  if (const auto* text = std::get_if<TextOperation>(&command.run)) {
    StringSink result;
    if (Expected<> done = applyTextOperation(*text, input, result); !done) {
      return failure(std::move(done.error()));
    }
    output = std::move(result.text);
    return "{}";
  }
  const CommandReply reply = invokeCommand(command.name, "{\"text\":" + json::quote(input) + "}");
  if (!reply.ok) return failure(reply.text);
  output = reply.text;
  return R"({"json":true})";
}

}  // namespace

std::vector<std::string_view> commandNames() {
  std::vector<std::string_view> names{kGreet.name};
  for (const std::string_view name : toolCommandNames()) names.push_back(name);
  return names;
}

CommandReply invokeCommand(std::string_view name, std::string_view argsJson) {
  const ToolCommand* command = findCommand(name);
  if (!command) return {false, "未知命令: " + std::string(name)};
  return runCommand(name, argsJson,
                    [command](const CommandArgs& args) { return run(*command, args); });
}

BytesReply invokeBytesCommand(std::string_view name, std::string_view argsJson,
                              std::string_view input) {
  const ToolCommand* command = findCommand(name);
  if (!command) return {false, "未知命令: " + std::string(name), ""};
  if (const auto* handler = std::get_if<BytesHandler>(&command->run)) {
    return runBytesCommand(name, argsJson, input, *handler);
  }
  // Any other command takes the bytes, WTF-8, as its `text`: the page sends large texts this way.
  std::string output;
  CommandReply reply = runCommand(
      name, "{}", [&](const CommandArgs&) { return runWithTextInput(*command, input, output); });
  if (!reply.ok) output.clear();
  return {reply.ok, std::move(reply.text), std::move(output)};
}

}  // namespace quillbarn
