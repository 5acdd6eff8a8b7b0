/*
 * Most tests run the command line through runCliWith and compare exit status, standard output and
 * standard error, mostly word for word, so rewording a message means changing it here too. The
 * rest drive TerminalSink and InputText directly, where chunk boundaries, size bounds and failing
 * streams can be set up exactly. They use temporary files and the devices /dev/full and /dev/zero,
 * so they need a system that has these.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/input_text.h"
#include "cli/terminal_sink.h"
#include "core/command.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_path.h"
#include "tools/tool_table.h"

namespace quillbarn {
namespace {

TEST(Cli, ListsEveryCommand) {
  std::string expected;
  // The expected list comes from the command table itself, so adding a command needs no change
  // here.
  for (const std::string_view name : commandNames()) expected.append(name).append("\n");
  EXPECT_EQ(runCliWith({"list"}).out, expected);
}

TEST(Cli, InvokePrintsTheJsonResultOrTheMessage) {
  const CliRun greeted = runCliWith({"invoke", "greet", R"({"name":"终端"})"});
  EXPECT_EQ(greeted.status, 0);
  EXPECT_EQ(greeted.out, "\"你好，终端！这是来自匠匣宿主程序的问候。\"\n");

  const CliRun unknown = runCliWith({"invoke", "nope", "{}"});
  EXPECT_NE(unknown.status, 0);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "未知命令: nope\n");

  const CliRun missing = runCliWith({"invoke", "greet"});
  EXPECT_NE(missing.status, 0);
  EXPECT_EQ(missing.err, "命令 greet 缺少参数 name\n");
}

TEST(Cli, TextSubcommandsReadStandardInputOrAFile) {
  const CliRun formatted = runCliWith({"json", "format"}, R"({"b":[1,2],"a":null})");
  EXPECT_EQ(formatted.status, 0);
  EXPECT_EQ(formatted.out, "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": null\n}");

  const std::string path = tempPath("cli_input.json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the command opens it.
  std::ofstream(path) << "{ \"x\" : \"\\ud800\" }\n";
  const CliRun minified = runCliWith({"json", "minify", path});
  EXPECT_EQ(minified.status, 0);
  // In the raw string this is the six-character escape, not a surrogate's bytes: minifying keeps
  // the escape, so the sink has nothing to replace.
  EXPECT_EQ(minified.out, R"({"x":"\ud800"})");
  std::remove(path.c_str());
}

TEST(Cli, TextSubcommandsShowTheToolsMessages) {
  const CliRun empty = runCliWith({"json", "minify", "-"}, " \n");
  EXPECT_NE(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "请输入 JSON\n");

  const CliRun invalid = runCliWith({"json", "format"}, "[1,,2]");
  EXPECT_NE(invalid.status, 0);
  // Columns count from 1: the second comma of [1,,2] is the fourth character, where a value had to
  // start.
  EXPECT_EQ(invalid.err, "无效的 JSON 格式: 第 1 行第 4 列：应为 JSON 值\n");

  const CliRun absent = runCliWith({"json", "format", "/nonexistent/quillbarn.json"});
  EXPECT_NE(absent.status, 0);
  // Only the start is compared, so the reason after the colon may vary; the whole message is shown
  // if the check fails.
  EXPECT_TRUE(absent.err.starts_with("无法打开文件 /nonexistent/quillbarn.json: ")) << absent.err;
}

TEST(Cli, UnknownUsageExplainsItself) {
  // The cases are no words at all, a group without a subcommand, an unknown subcommand, and a word
  // too many after a complete command.
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{}, {"json"}, {"json", "shout"}, {"list", "extra"}}) {
    const CliRun wrong = runCliWith(args);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("quillbarn-cli json format"), std::string::npos);
  }
}

// The words a user types before a subcommand's operands, and the group that holds it.
struct Subcommand {
  std::string words;
  std::string group;
};

// Joins both tables into the words the help must show. A cli text of "json format" yields the
// group "json"; one without a space is its own group, because find then returns npos and substr
// takes the whole text.
std::vector<Subcommand> everySubcommand() {
  std::vector<Subcommand> subcommands;
  for (const ToolCommand& command : toolCommands()) {
    if (command.cli.empty()) continue;
    const std::string words(command.cli);
    subcommands.push_back({words, words.substr(0, words.find(' '))});
  }
  for (const CliCommand& command : toolSubcommands()) {
    // The synopsis counts only up to its first run of three spaces, so "FILE   note" gives "FILE";
    // without such a run it is used whole.
    const std::string_view synopsis = command.synopsis.substr(0, command.synopsis.find("   "));
    subcommands.push_back(
        {std::string(command.name) + " " + std::string(synopsis), std::string(command.name)});
  }
  return subcommands;
}

TEST(Cli, HelpDescribesEverySubcommandWithAnExampleInItsGroup) {
  const CliRun all = runCliWith({"--help"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(runCliWith({"-h"}).out, all.out);
  EXPECT_EQ(runCliWith({"help"}).out, all.out);
  for (const Subcommand& subcommand : everySubcommand()) {
    const CliRun group = runCliWith({subcommand.group, "--help"});
    EXPECT_EQ(group.status, 0) << subcommand.group;
    EXPECT_EQ(runCliWith({"help", subcommand.group}).out, group.out);
    EXPECT_EQ(runCliWith({subcommand.group, "-h"}).out, group.out);
    const std::size_t usage = group.out.find("quillbarn-cli " + subcommand.words);
    ASSERT_NE(usage, std::string::npos) << subcommand.words << " in\n" << group.out;
    // An entry runs from its usage line to the next blank line. For the last entry next may be
    // npos, and substr then stops at the end of the text.
    const std::size_t next = group.out.find("\n\n", usage);
    const std::string entry = group.out.substr(usage, next - usage);
    EXPECT_NE(entry.find("示例：quillbarn-cli " + subcommand.group), std::string::npos) << entry;
    // The full help has to contain the group's entry unchanged, line breaks included.
    EXPECT_NE(all.out.find(entry), std::string::npos) << entry;
  }
}

TEST(Cli, HelpForAGroupThatDoesNotExistIsAUsageError) {
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"help", "nope"}, {"nope", "--help"}, {"help", "json", "x"}}) {
    const CliRun wrong = runCliWith(args);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
  }
}

TEST(Cli, VersionIsTheProjectsVersion) {
  const CliRun version = runCliWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quillbarn-cli " QUILLBARN_VERSION "\n");
}

TEST(TerminalSink, WritesLoneSurrogatesAsReplacementCharacters) {
  // ED A0 80 and ED BF BF are U+D800 and U+DFFF, the two ends of the surrogate range, while ED 9F
  // BF is U+D7FF, just below it, and must pass unchanged. The literals are split because a hex
  // escape takes in every hex digit that follows, so \x80b would be read as one escape.
  const std::string text =
      "a\xED\xA0\x80"
      "b\xED\x9F\xBF"
      "c\xED\xBF\xBF";
  const std::string expected =
      "a\xEF\xBF\xBD"
      "b\xED\x9F\xBF"
      "c\xEF\xBF\xBD";
  // Every way of cutting the text into two chunks gives the same output.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    // The text has 12 bytes, so the loop makes 13 cuts, including an empty first chunk and an
    // empty second one. Each cut gets a fresh stream and sink, so nothing carries over.
    std::FILE* stream = std::tmpfile();
    TerminalSink sink(stream);
    sink.write(std::string_view(text).substr(0, cut));
    sink.write(std::string_view(text).substr(cut));
    (void)sink.finish();
    EXPECT_EQ(streamContents(stream), expected) << "cut at " << cut;
    std::fclose(stream);
  }
}

TEST(Cli, AResultThatCannotBeWrittenFailsTheRun) {
  std::FILE* in = std::tmpfile();
  std::fputs("[1, 2]", in);
  std::rewind(in);
  // /dev/full opens normally but refuses written data with ENOSPC. As the stream is buffered, a
  // result this short may fail only when it is flushed.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(runCli(std::vector<std::string_view>{"json", "format"}, in, full, err), 1);
  EXPECT_EQ(streamContents(err), "无法写入输出: No space left on device\n");
  for (std::FILE* stream : {in, full, err}) std::fclose(stream);
}

TEST(InputText, StopsAnEndlessSourceAtItsBound) {
  // /dev/zero never reaches an end, so only the bound can stop this read.
  InputText text(1000);
  std::string message;
  EXPECT_FALSE(text.readFile("/dev/zero", message));
  EXPECT_EQ(message, "输入超过 1000 字节");
  // A regular file past the bound is refused the same way.
  const std::string path = tempPath("cli_large.txt");
  std::ofstream(path) << std::string(1001, 'x');
  EXPECT_FALSE(InputText(1000).readFile(path, message));
  EXPECT_EQ(message, "输入超过 1000 字节");
  // The bound is inclusive: the same 1001 bytes that a bound of 1000 refuses are accepted here.
  EXPECT_TRUE(InputText(1001).readFile(path, message));
  std::remove(path.c_str());
}

TEST(InputText, AFileThatShrinksWhileReadIsReadNotCrashedOn) {
  // A mapped file that shrinks under its reader ends the process with SIGBUS; a read one yields
  // what the file held as it was read (the kernel may show the cut page's tail as zeros).
  const std::string path = tempPath("cli_shrinking.txt");
  // 64 << 20 is 67,108,864 bytes, which gives the truncation time to land in the middle of the
  // read. The checks below hold whichever thread gets there first.
  const std::string content(64 << 20, 'y');
  std::ofstream(path) << content;
  // The leading :: selects the system call; without it the name would mean the thread being
  // declared.
  std::thread truncate([&path] { ::truncate(path.c_str(), 1000); });
  InputText text;
  std::string message;
  const bool read = text.readFile(path, message);
  // Joining comes before the assertion, since a failed ASSERT returns at once and destroying a
  // joinable thread ends the process.
  truncate.join();
  ASSERT_TRUE(read) << message;
  EXPECT_LE(text.text().size(), content.size());
  // The explicit length 2 keeps the zero byte in the accepted set; a view made from the bare
  // literal would end before it.
  EXPECT_EQ(text.text().find_first_not_of(std::string_view("y\0", 2)), std::string_view::npos);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace quillbarn
