#include "cli/cli.h"

#include <unistd.h>

#include <list>
#include <string>

#include "cli/input_text.h"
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
  for (const CliCommand& command : cliCommands()) {
    usage +=
        "  quillbarn-cli " + std::string(command.name) + " " + std::string(command.synopsis) + "\n";
  }
  usage += "未给出文件（或文件为 -）时读取标准输入。\n";
  std::fputs(usage.c_str(), stream);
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
  InputText text;
  std::string message;
  const bool read =
      path == "-" ? text.readStream(input, message) : text.readFile(std::string(path), message);
  if (!read) return fail(errors, message);
  TerminalSink sink(output);
  if (std::optional<std::string> failure =
          applyTextOperation(command.operation, text.text(), sink)) {
    return fail(errors, *failure);
  }
  // The result is written exactly, with no final line feed, except that a terminal gets one so
  // that the prompt starts on a line of its own.
  if (isatty(fileno(output))) sink.write("\n");
  sink.finish();
  return 0;
}

// The streams and checks of quillbarn-cli, as a tool's own subcommand sees them.
class StreamIo final : public CliIo {
 public:
  StreamIo(std::span<const std::string_view> args, std::FILE* input, std::FILE* output,
           std::FILE* errors)
      : args_(args), input_(input), output_(output), errors_(errors), sink_(output) {}

  std::span<const std::string_view> args() const override { return args_; }

  std::optional<std::string_view> readInput(std::string_view path) override {
    InputText& text = inputs_.emplace_back();
    std::string message;
    const bool read =
        path == "-" ? text.readStream(input_, message) : text.readFile(std::string(path), message);
    if (!read) {
      fail(message);
      return std::nullopt;
    }
    return text.text();
  }

  TextSink& out() override { return sink_; }

  void writeBytes(std::string_view bytes) override {
    sink_.finish();  // text written before stays in order
    std::fwrite(bytes.data(), 1, bytes.size(), output_);
  }

  bool writeFile(std::string_view path, std::string_view bytes) override {
    const std::string name(path);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    const bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = file != nullptr && std::fclose(file) == 0;
    if (written && closed) return true;
    fail("无法写入文件 " + name);
    return false;
  }

  int fail(std::string_view message) override { return quillbarn::fail(errors_, message); }

  int usage() override {
    printUsage(errors_);
    return kUsageError;
  }

  void finish() { sink_.finish(); }

 private:
  std::span<const std::string_view> args_;
  std::FILE* input_;
  std::FILE* output_;
  std::FILE* errors_;
  TerminalSink sink_;
  std::list<InputText> inputs_;  // stable addresses: each text stays valid while the run lasts
};

int runCliCommand(const CliCommand& command, std::span<const std::string_view> args,
                  std::FILE* input, std::FILE* output, std::FILE* errors) {
  StreamIo io(args, input, output, errors);
  const int status = command.run(io);
  io.finish();
  return status;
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
  for (const CliCommand& command : cliCommands()) {
    if (command.name == args[0]) {
      return runCliCommand(command, args.subspan(1), input, output, errors);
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
