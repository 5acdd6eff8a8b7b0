// The text tools' quillbarn-cli subcommands: FILE or standard input, results and messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_path.h"

namespace quillbarn {
namespace {

struct Case {
  std::vector<std::string> args;  // "@A" and "@B" stand for two files holding fileA and fileB
  std::string input;              // standard input
  // In the cases below: 0 for a result, 1 for input or a file that fails, 2 for wrong arguments.
  int status;
  std::string out;
  // The exact text of standard error, or the word "usage" to accept whatever starts with the usage
  // heading.
  std::string err;
};

void PrintTo(const Case& c, std::ostream* out) {
  for (const std::string& arg : c.args) *out << arg << " ";
}

// The files differ only in their second line, hence one row added and one removed in the diff
// case; the final newline accounts for its empty last row.
constexpr const char* kFileA = "one\ntwo\nthree\n";
constexpr const char* kFileB = "one\n2\nthree\n";

class TextCli : public testing::TestWithParam<Case> {};

TEST_P(TextCli, PrintsTheResultOrTheMessage) {
  const std::string pathA = tempPath("text_cli_a.txt");
  const std::string pathB = tempPath("text_cli_b.txt");
  // The temporary stream closes at the end of the statement, so the contents are on disk before
  // the command runs.
  std::ofstream(pathA) << kFileA;
  std::ofstream(pathB) << kFileB;
  // A copy, since the parameter is const and the paths are known only at run time.
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "@A") arg = pathA;
    if (arg == "@B") arg = pathB;
  }
  const CliRun run = runCliWith({args.begin(), args.end()}, GetParam().input);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.out, GetParam().out);
  if (GetParam().err == "usage") {
    EXPECT_TRUE(run.err.starts_with("用法:")) << run.err;
  } else {
    EXPECT_EQ(run.err, GetParam().err);
  }
  // Reached after a mismatch too, because EXPECT_ checks do not leave the test.
  std::remove(pathA.c_str());
  std::remove(pathB.c_str());
}

// In the stats case, 14 characters less one space and one newline give 12, and the comma and
// exclamation mark are the 2 punctuation marks. "diff @A -" takes its second text from standard
// input, which repeats file A, so no line differs.
INSTANTIATE_TEST_SUITE_P(
    Runs, TextCli,
    testing::ValuesIn(std::vector<Case>{
        {{"markdown"}, "# Hi <b>", 0, "<h1>Hi &lt;b&gt;</h1>\n", ""},
        {{"markdown", "@A"}, "", 0, "<p>one\ntwo\nthree</p>\n", ""},
        {{"diff", "@A", "@B"}, "", 0, "新增 1 行，删除 1 行\n  one\n- two\n+ 2\n  three\n  \n", ""},
        {{"diff", "@A", "-"}, kFileA, 0, "两段文本相同\n  one\n  two\n  three\n  \n", ""},
        {{"diff", "@A"}, "", 2, "", "usage"},
        {{"stats"},
         "Hello, 世界!\n123",
         0,
         "总字符数: 14\n不含空格: 12\n单词数: 3\n行数: 2\n中文字数: 2\n数字数: 3\n标点符号: 2\n",
         ""},
        {{"case", "snake"}, "XMLParser", 0, "x_m_l_parser", ""},
        {{"case", "upper", "@B"}, "", 0, "ONE\n2\nTHREE\n", ""},
        {{"case", "kebab"},
         "",
         1,
         "",
         "未知的转换方式: kebab（可选 upper、lower、title、camel、snake）\n"},
        {{"case"}, "", 2, "", "usage"},
        {{"base64-text", "encode"}, "中", 0, "5Lit", ""},
        {{"base64-text", "decode"}, "/w==", 1, "", "解码失败\n"},
        {{"reverse"}, "a😀b", 0, "b😀a", ""},
        {{"reverse", "@A", "@B"}, "", 2, "", "usage"},
        {{"stats", "/nonexistent/quillbarn"},
         "",
         1,
         "",
         "无法打开文件 /nonexistent/quillbarn: No such file or directory\n"},
    }));

}  // namespace
}  // namespace quillbarn
