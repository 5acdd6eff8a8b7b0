// The testers' quillbarn-cli subcommands: jsonpath, xpath and http-status.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

std::string contents(std::FILE* stream) {
  std::rewind(stream);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
  return text;
}

struct Case {
  std::vector<std::string_view> args;
  std::string input;  // standard input
  int status;
  std::string out;
  std::string err;
};

void PrintTo(const Case& c, std::ostream* out) {
  for (const std::string_view arg : c.args) *out << quoted(arg) << " ";
}

class TestersCli : public testing::TestWithParam<Case> {};

TEST_P(TestersCli, PrintsTheResultOrTheMessage) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fwrite(GetParam().input.data(), 1, GetParam().input.size(), in);
  std::rewind(in);
  EXPECT_EQ(runCli(GetParam().args, in, out, err), GetParam().status);
  EXPECT_EQ(contents(out), GetParam().out);
  if (GetParam().status == 2) {
    EXPECT_TRUE(contents(err).starts_with("用法:"));
  } else {
    EXPECT_EQ(contents(err), GetParam().err);
  }
  for (std::FILE* stream : {in, out, err}) std::fclose(stream);
}

INSTANTIATE_TEST_SUITE_P(
    Subcommands, TestersCli,
    testing::ValuesIn(std::vector<Case>{
        {{"jsonpath", "$..a"}, R"({"a":1,"b":{"a":[2]}})", 0, "[\n  1,\n  [\n    2\n  ]\n]", ""},
        {{"jsonpath", "b.a[0]", "-"}, R"({"a":1,"b":{"a":[2]}})", 0, "2", ""},
        {{"jsonpath", "$["}, "[]", 1, "", "JSONPath 表达式无效: 第 3 列：此处应为选择器\n"},
        {{"jsonpath", "$", "/nonexistent/file.json"},
         "",
         1,
         "",
         "无法打开文件 /nonexistent/file.json: No such file or directory\n"},
        {{"jsonpath"}, "", 2, "", ""},
        {{"xpath", "//i"}, "<r><i>a</i><i>b</i></r>", 0, "a\nb", ""},
        {{"xpath", "//i"},
         "<r>",
         1,
         "",
         "XML 解析失败: 第 1 行：Premature end of data in tag r line 1\n"},
        {{"xpath", "a", "b", "c"}, "", 2, "", ""},
        {{"http-status", "404"}, "", 0, "404 Not Found\n未找到\n服务器找不到请求的资源。\n", ""},
        {{"http-status", "418"}, "", 1, "", "未找到状态码 418 的信息\n"},
        {{"http-status"}, "", 2, "", ""},
    }));

}  // namespace
}  // namespace quillbarn
