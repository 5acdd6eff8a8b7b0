/*
 * Runs one command line and turns its outcome into an exit status. runCli builds a StreamIo around
 * the caller's streams, and dispatch picks the handler from the arguments and the command tables.
 * Handlers read and write through that object; its fail and usage print to the error stream at
 * once and return the status to pass back. Output errors are held by the sink instead, so runCli
 * must call finish last: it flushes the output and can still turn success into failure.
 */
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

// Scripts can tell the two apart: 1 means the work failed, 2 means the arguments were not
// understood.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// Built from the command tables, so a command added there appears here by itself. The help option
// prints it to the output, a usage error to the error stream.
std::string usageText() {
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
  return usage;
}

// The streams of one run. Every subcommand reads and writes through it, so that every source
// is read with the same limits and every write error makes the run fail.
class StreamIo final : public CliIo {
 public:
  // The streams and the argument span are borrowed: the caller keeps them alive, and nothing here
  // closes them.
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

  bool readInChunks(std::string_view path,
                    const std::function<void(std::string_view)>& consume) override {
    std::string message;
    // The qualified name is needed, as the plain one would find this member. On failure, consume
    // may already have received earlier chunks.
    if (quillbarn::readInChunks(std::string(path), input_, consume, message)) return true;
    fail(message);
    return false;
  }

  TextSink& out() override { return sink_; }

  bool writeFile(std::string_view path, std::string_view bytes) override {
    const std::string name(path);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    const bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, so the descriptor is not leaked. Buffered bytes
    // may reach the disk only now, so the close must succeed as well as the write.
    const bool closed = file != nullptr && std::fclose(file) == 0;
    if (written && closed) return true;
    fail("无法写入文件 " + name);
    return false;
  }

  int fail(std::string_view message) override {
    printError(std::string(message) + "\n");
    return kFailure;
  }

  int usage() override {
    printError(usageText());
    return kUsageError;
  }

  // Ends a run that returned `status`: a result that did not reach the output fails it. A
  // terminal gets a final line feed, so that the prompt starts on a line of its own.
  int finish(int status, bool lineForTerminal) {
    // Must come before sink_.finish(), which flushes it. Piped or redirected output gets no extra
    // byte.
    if (status == 0 && lineForTerminal && isatty(fileno(output_))) sink_.write("\n");
    // Runs for failed runs too. A status of 2 stays 2 with no second message, while 0 becomes 1.
    if (std::optional<std::string> failure = sink_.finish()) {
      return status == 0 ? fail(*failure) : status;
    }
    return status;
  }

 private:
  void printError(std::string_view text) {
    TerminalSink sink(errors_);
    sink.write(text);
    (void)sink.finish();  // nowhere left to report a failure to report
  }

  std::span<const std::string_view> args_;
  std::FILE* input_;
  std::FILE* output_;
  std::FILE* errors_;
  TerminalSink sink_;
  std::list<InputText> inputs_;  // stable addresses: each text stays valid while the run lasts
};

// `GROUP VERB [FILE]`: the result is written exactly, with no final line feed.
int runTextCommand(const TextCommand& command, std::string_view path, StreamIo& io) {
  const std::optional<std::string_view> text = io.readInput(path);
  // readInput has already printed the reason.
  if (!text) return kFailure;
  if (std::optional<std::string> failure = applyTextOperation(command.operation, *text, io.out())) {
    return io.fail(*failure);
  }
  return 0;
}

int invoke(std::string_view name, std::string_view argsJson, StreamIo& io) {
  const CommandReply reply = invokeCommand(name, argsJson);
  // On failure the reply goes to the error stream alone, and the output stays empty.
  if (!reply.ok) return io.fail(reply.text);
  io.out().write(reply.text);
  io.out().write("\n");
  return 0;
}

int list(StreamIo& io) {
  for (const std::string_view name : commandNames()) {
    io.out().write(name);
    io.out().write("\n");
  }
  return 0;
}

// The order decides between names: list and invoke first, then the text commands, the other
// commands, and help. A built-in with the wrong number of arguments falls through, so "list x y z"
// ends in usage unless a table has a match.
int dispatch(std::span<const std::string_view> args, StreamIo& io, bool& lineForTerminal) {
  if (args.empty()) return io.usage();
  if (args[0] == "list" && args.size() == 1) return list(io);
  if (args[0] == "invoke" && (args.size() == 2 || args.size() == 3)) {
    return invoke(args[1], args.size() == 3 ? args[2] : "{}", io);
  }
  if (args.size() == 2 || args.size() == 3) {
    for (const TextCommand& command : textCommands()) {
      if (command.cliGroup == args[0] && command.cliVerb == args[1]) {
        // Set for text commands only, since list and invoke end their own lines.
        lineForTerminal = true;
        return runTextCommand(command, args.size() == 3 ? args[2] : "-", io);
      }
    }
  }
  for (const CliCommand& command : cliCommands()) {
    // Only the name is compared; the number of arguments is left to the command.
    if (command.name == args[0]) return command.run(io);
  }
  if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    io.out().write(usageText());
    return 0;
  }
  return io.usage();
}

}  // namespace

int runCli(std::span<const std::string_view> args, std::FILE* input, std::FILE* output,
           std::FILE* errors) {
  // Commands see the arguments after their own name, while dispatch gets the full span. The empty
  // case is kept apart because subspan(1) on an empty span is undefined.
  StreamIo io(args.empty() ? args : args.subspan(1), input, output, errors);
  bool lineForTerminal = false;
  const int status = dispatch(args, io, lineForTerminal);
  return io.finish(status, lineForTerminal);
}

}  // namespace quillbarn
