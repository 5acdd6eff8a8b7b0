#include "cli/cli.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <new>
#include <string>
#include <vector>

#include "cli/input_text.h"
#include "cli/terminal_sink.h"
#include "core/cli/input.h"
#include "core/command.h"
#include "core/platform/atomic_file.h"
#include "core/platform/program_folder.h"
#include "tools/tool_table.h"

namespace quillbarn {
namespace {

std::string usageText() {
  return std::string(
             "用法:\n"
             "  quillbarn-cli list                       列出所有命令\n"
             "  quillbarn-cli invoke 命令 [JSON参数]     调用命令，输出 JSON 结果\n") +
         std::string(cliUsageLines()) +
         "未给出文件（或文件为 -）时读取标准输入。quillbarn-cli --help "
         "给出每个命令的说明与示例。\n";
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

  void writeBytes(std::string_view bytes) override { sink_.writeBytes(bytes); }

  bool writeFile(std::string_view path, std::string_view bytes) override {
    const Expected<> written = writeFileAtomically(std::filesystem::path(path), bytes);
    if (written) return true;
    fail(written.error().message);
    return false;
  }

  int fail(std::string_view message) override {
    printError(std::string(message) + "\n");
    return kCliFailure;
  }

  int usage() override {
    printError(usageText());
    return kCliUsageError;
  }

  // Ends a run that returned `status`: a result that did not reach the output fails it. A
  // terminal gets a final line feed, so that the prompt starts on a line of its own.
  int finish(int status, bool lineForTerminal) {
    if (status == 0 && lineForTerminal && isatty(fileno(output_))) sink_.write("\n");
    const Expected<> finished = sink_.finish();
    if (!finished && status == 0) return fail(finished.error().message);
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

// The number of leading `args` that are the words `cli` ("json format"), or 0.
std::size_t wordsMatched(std::span<const std::string_view> args, std::string_view cli) {
  std::size_t count = 0;
  for (std::size_t start = 0; start <= cli.size(); ++count) {
    const std::size_t end = std::min(cli.find(' ', start), cli.size());
    if (count == args.size() || args[count] != cli.substr(start, end - start)) return 0;
    start = end + 1;
  }
  return count;
}

// `WORDS [FILE]` or `WORDS EXPRESSION [FILE]`: the result is written exactly, with no final line
// feed. nullopt when `args` do not fit the command.
std::optional<int> runOperation(const ToolCommand& command, std::span<const std::string_view> args,
                                StreamIo& io) {
  const std::size_t words = command.cli.empty() ? 0 : wordsMatched(args, command.cli);
  if (words == 0) return std::nullopt;
  const auto operands = args.subspan(words);
  if (const auto* text = std::get_if<TextOperation>(&command.run)) {
    if (operands.size() > 1) return std::nullopt;
    const std::optional<std::string_view> input =
        io.readInput(operands.empty() ? "-" : operands[0]);
    if (!input) return kCliFailure;
    return cliStatus(io, applyTextOperation(*text, *input, io.out()));
  }
  const auto* query = std::get_if<QueryOperation>(&command.run);
  if (!query || operands.empty() || operands.size() > 2) return std::nullopt;
  const std::optional<std::string_view> input =
      io.readInput(operands.size() == 2 ? operands[1] : "-");
  if (!input) return kCliFailure;
  return cliStatus(io, applyQueryOperation(*query, *input, operands[0], io.out()));
}

// Hands the run, with the same arguments and streams, to the helper program that runs the command;
// returns only when it cannot be started.
int runElsewhere(std::string_view program, std::span<const std::string_view> args, StreamIo& io) {
  const std::string path = programFolder() + "/" QUILLBARN_CLI_HELPERS "/" + std::string(program);
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  return io.fail("无法运行 " + path + ": " + std::strerror(errno));
}

// The helper program that runs the subcommand that `args` start with, if another program does.
std::optional<std::string_view> programOfSubcommand(std::span<const std::string_view> args) {
  for (const CommandElsewhere& command : commandsElsewhere()) {
    if (!command.cli.empty() && wordsMatched(args, command.cli) > 0) return command.program;
  }
  return std::nullopt;
}

std::optional<std::string_view> programOfCommand(std::string_view name) {
  for (const CommandElsewhere& command : commandsElsewhere()) {
    if (!command.name.empty() && command.name == name) return command.program;
  }
  return std::nullopt;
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

bool asksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// `help`, `--help`: everything; `help GROUP`, `GROUP --help`: one group's subcommands.
std::optional<int> help(std::span<const std::string_view> args, StreamIo& io) {
  if (args.size() == 1 && (args[0] == "help" || asksForHelp(args[0]))) {
    io.out().write(cliHelp());
    return 0;
  }
  if (args.size() != 2 || (args[0] != "help" && !asksForHelp(args[1]))) return std::nullopt;
  const std::string_view group = args[0] == "help" ? args[1] : args[0];
  for (const CliGroupHelp& entry : cliGroupHelps()) {
    if (entry.name != group) continue;
    io.out().write(entry.help);
    return 0;
  }
  return io.usage();
}

int dispatch(std::span<const std::string_view> args, StreamIo& io, bool& lineForTerminal) {
  if (args.empty()) return io.usage();
  if (const std::optional<int> status = help(args, io)) return *status;
  if (args[0] == "--version" && args.size() == 1) {
    io.out().write("quillbarn-cli " QUILLBARN_VERSION "\n");
    return 0;
  }
  if (args[0] == "list" && args.size() == 1) return list(io);
  if (args[0] == "invoke" && (args.size() == 2 || args.size() == 3)) {
    if (const auto program = programOfCommand(args[1])) return runElsewhere(*program, args, io);
    return invoke(args[1], args.size() == 3 ? args[2] : "{}", io);
  }
  for (const ToolCommand& command : toolCommands()) {
    if (const std::optional<int> status = runOperation(command, args, io)) {
      lineForTerminal = true;
      return *status;
    }
  }
  for (const CliCommand& command : toolSubcommands()) {
    if (command.name == args[0]) return command.run(io);
  }
  if (const auto program = programOfSubcommand(args)) return runElsewhere(*program, args, io);
  return io.usage();
}

}  // namespace

int runCli(std::span<const std::string_view> args, std::FILE* input, std::FILE* output,
           std::FILE* errors) {
  StreamIo io(args.empty() ? args : args.subspan(1), input, output, errors);
  bool lineForTerminal = false;
  int status = kCliFailure;
  // Subcommands run their tools directly: running out of memory there ends the run with the
  // message every command gives, never the process.
  try {
    status = dispatch(args, io, lineForTerminal);
  } catch (const std::bad_alloc&) {
    status = io.fail(kOutOfMemory);
  }
  return io.finish(status, lineForTerminal);
}

}  // namespace quillbarn
