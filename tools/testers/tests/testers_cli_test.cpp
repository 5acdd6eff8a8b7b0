// The testers' quillbarn-cli subcommands: jsonpath, xpath, http-status and cron.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// One command line with its standard input and what it must give. The arguments are views, so they
// have to point at text that outlives the table, as string literals do.
struct Case {
  std::vector<std::string_view> args;
  std::string input;  // standard input
  int status;
  std::string out;
  std::string err;
};

// GoogleTest finds this by argument type and names a failing case by its command line.
void PrintTo(const Case& c, std::ostream* out) {
  for (const std::string_view arg : c.args) *out << quoted(arg) << " ";
}

class TestersCli : public testing::TestWithParam<Case> {};

TEST_P(TestersCli, PrintsTheResultOrTheMessage) {
  const CliRun run = runCliWith(GetParam().args, GetParam().input);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.out, GetParam().out);
  // Status 2 means wrong usage: only the start of the usage text is checked, so err in such a row
  // is not compared and stays empty. Other statuses compare standard error exactly, which also
  // proves that success prints nothing there.
  if (GetParam().status == 2) {
    EXPECT_TRUE(run.err.starts_with("用法:"));
  } else {
    EXPECT_EQ(run.err, GetParam().err);
  }
}

// Status 0 is a result, 1 a message and 2 wrong usage. Columns in messages count from one and may
// point just past the end: "$[" has two characters and fails at column 3, "<r>" at column 4. The
// cron fields come as separate words, and 24 in the second is one past the last hour.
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
         "XML 解析失败: 第 1 行第 4 列：标签 <r>（第 1 行）没有闭合，文本就结束了\n"},
        {{"xpath", "a", "b", "c"}, "", 2, "", ""},
        {{"http-status", "404"},
         "",
         0,
         "404 Not Found\n未找到\n服务器找不到请求的资源。\nRFC 9110\n",
         ""},
        {{"http-status", "499"},
         "",
         0,
         "499 Client Closed "
         "Request\n客户端关闭请求\n服务器处理请求时客户端关闭了连接（nginx）。\n非官方 · nginx\n",
         ""},
        {{"http-status", "299"}, "", 1, "", "未找到状态码 299 的信息\n"},
        {{"http-status"}, "", 2, "", ""},
        {{"cron", "0", "24", "*", "*", "*"},
         "",
         1,
         "",
         "第 2 个字段（小时）：取值必须在 0 到 23 之间: 24\n"},
        {{"cron", "-n", "0", "@daily"}, "", 1, "", "选项 -n 必须是 1 到 100 之间的整数\n"},
        {{"cron", "@daily", "--from", "2024-03-10"},
         "",
         1,
         "",
         "起始时间应写作 YYYY-MM-DD HH:MM[:SS]，可带 Z 或 ±HH:MM: 2024-03-10\n"},
        {{"cron"}, "", 2, "", ""},
    }));

}  // namespace
}  // namespace quillbarn
