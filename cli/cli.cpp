#include "cli/cli.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/terminal_sink.h"
#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

void printUsage(std::FILE* stream) {
  std::string usage =
      "用法:\n"
      "  quillbarn-cli list                       列出所有命令\n"
      "  quillbarn-cli invoke 命令 [JSON参数]     调用命令，输出 JSON 结果\n";
  for (const TextCommand& command : textCommands()) {
    usage += "  quillbarn-cli " + std::string(command.cliGroup) + " " +
             std::string(command.cliVerb) + " [文件]\n";
  }
  usage += "未给出文件（或文件为 -）时读取标准输入。\n";
  std::fputs(usage.c_str(), stream);
}

bool readAll(std::FILE* stream, std::string& text) {
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
  return !std::ferror(stream);
}

// Reads the whole file (or `input` for "-"); on failure returns false with the message.
bool readInput(std::string_view path, std::FILE* input, std::string& text, std::string& message) {
  if (path == "-") {
    if (readAll(input, text)) return true;
    message = "无法读取标准输入";
    return false;
  }
  const std::string name(path);
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    message = "无法打开文件 " + name + ": " + std::strerror(errno);
    return false;
  }
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) text.reserve(static_cast<std::size_t>(size));
    std::rewind(file);
  }
  const bool ok = readAll(file, text);
  std::fclose(file);
  if (!ok) message = "无法读取文件 " + name;
  return ok;
}

int fail(std::FILE* errors, std::string_view message) {
  TerminalSink sink(errors);
  sink.write(message);
  sink.write("\n");
  sink.finish();
  return kFailure;
}

int runTextCommand(const TextCommand& command, std::string_view path, std::FILE* input,
                   std::FILE* output, std::FILE* errors) {
  std::string text;
  std::string message;
  if (!readInput(path, input, text, message)) return fail(errors, message);
  TerminalSink sink(output);
  if (std::optional<std::string> failure = command.operation(text, sink)) {
    return fail(errors, *failure);
  }
  sink.finish();
  return 0;
}

int invoke(std::string_view name, std::string_view argsJson, std::FILE* output, std::FILE* errors) {
  const CommandReply reply = invokeCommand(name, argsJson);
  if (!reply.ok) return fail(errors, reply.text);
  TerminalSink sink(output);
  sink.write(reply.text);
  sink.write("\n");
  sink.finish();
  return 0;
}

}  // namespace

int runCli(std::span<const std::string_view> args, std::FILE* input, std::FILE* output,
           std::FILE* errors) {
  if (args.empty()) {
    printUsage(errors);
    return kUsageError;
  }
  if (args[0] == "list" && args.size() == 1) {
    for (const std::string_view name : commandNames()) {
      std::fprintf(output, "%.*s\n", static_cast<int>(name.size()), name.data());
    }
    return 0;
  }
  if (args[0] == "invoke" && (args.size() == 2 || args.size() == 3)) {
    return invoke(args[1], args.size() == 3 ? args[2] : "{}", output, errors);
  }
  if (args.size() == 2 || args.size() == 3) {
    for (const TextCommand& command : textCommands()) {
      if (command.cliGroup == args[0] && command.cliVerb == args[1]) {
        return runTextCommand(command, args.size() == 3 ? args[2] : "-", input, output, errors);
      }
    }
  }
  if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    printUsage(output);
    return 0;
  }
  printUsage(errors);
  return kUsageError;
}

}  // namespace quillbarn
