// "URL 解析" as the window and the terminal show it: the rows, the parameters read as
// URLSearchParams reads them, the URL rebuilt from an edited table, through the command and
// through quillbarn-cli.
#include "tools/encoders/url_parse/url_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command.h"
#include "tests/support/cli_run.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// Returns the first row with that label. The fallback text keeps a missing row distinct from a row
// whose value is empty.
std::string valueOf(const UrlParts& parts, std::string_view label) {
  for (const Row& row : parts.rows) {
    if (row.label == label) return row.value;
  }
  return "(none)";
}

TEST(UrlParse, ShowsTheHostBothWays) {
  const Expected<UrlParts> parts = parseUrlParts("https://用户@Bücher.例子:8080/p?x=1");
  ASSERT_TRUE(parts);
  EXPECT_EQ(valueOf(*parts, "主机名 (hostname):"), "xn--bcher-kva.xn--fsqu00a");
  EXPECT_EQ(valueOf(*parts, "Unicode 主机名:"), "bücher.例子");
  // The user name is percent-encoded as UTF-8, unlike the host, which is turned into Punycode.
  EXPECT_EQ(valueOf(*parts, "用户名 (username):"), "%E7%94%A8%E6%88%B7");
  const Expected<UrlParts> address = parseUrlParts("http://[::1]/");
  ASSERT_TRUE(address);
  EXPECT_EQ(valueOf(*address, "Unicode 主机名:"), "[::1]");
  // Not a domain: an opaque host is shown as written, Punycode or not.
  const Expected<UrlParts> opaque = parseUrlParts("sc://xn--bcher-kva/");
  ASSERT_TRUE(opaque);
  EXPECT_EQ(valueOf(*opaque, "Unicode 主机名:"), "xn--bcher-kva");
}

TEST(UrlParse, RefusesABlankField) {
  // The ideographic space U+3000 counts as blank just like the ASCII space and tab.
  const Expected<UrlParts> parts = parseUrlParts(" \t\u3000");
  ASSERT_FALSE(parts);
  EXPECT_EQ(parts.error().message, "请输入网址");
}

struct ParamsCase {
  std::string query;
  std::vector<QueryParam> params;
};

// GoogleTest finds this overload through the namespace and uses it to show a failing case by its
// query.
void PrintTo(const ParamsCase& c, std::ostream* out) { *out << quoted(c.query); }

class QueryParams : public testing::TestWithParam<ParamsCase> {};

TEST_P(QueryParams, AreReadAsUrlSearchParamsReadsThem) {
  // The query goes in as part of a whole URL, so the expected pairs hold after URL parsing too,
  // not just for the form parser by itself.
  const Expected<UrlParts> parts = parseUrlParts("http://h/?" + GetParam().query);
  ASSERT_TRUE(parts);
  // Stops the test on a mismatch, since the loop indexes both lists with the same counter.
  ASSERT_EQ(parts->params.size(), GetParam().params.size());
  for (std::size_t i = 0; i < parts->params.size(); ++i) {
    EXPECT_EQ(parts->params[i].name, GetParam().params[i].name);
    EXPECT_EQ(parts->params[i].value, GetParam().params[i].value);
  }
}

// An empty piece between two "&" gives no pair, while "b" without "=" gives an empty value. "y==z"
// splits at the first "=", leaving "=z". The bytes FF and E4 B8 become one U+FFFD apiece, the
// second being a truncated sequence. Malformed escapes stay as text, and a leading byte-order mark
// remains part of the name.
INSTANTIATE_TEST_SUITE_P(Queries, QueryParams,
                         testing::ValuesIn(std::vector<ParamsCase>{
                             {"", {}},
                             {"a=1&a=2&&b", {{"a", "1"}, {"a", "2"}, {"b", ""}}},
                             {"=x&y==z", {{"", "x"}, {"y", "=z"}}},
                             {"a+b=c%2Bd+e", {{"a b", "c+d e"}}},
                             {"%E4%B8%AD=%e6%96%87", {{"中", "文"}}},
                             {"bad=%FF%E4%B8&pct=%zz%4",
                              {{"bad", "\uFFFD\uFFFD"}, {"pct", "%zz%4"}}},
                             {"%EF%BB%BFk=v", {{"\uFEFFk", "v"}}},
                             {"中 文=a b", {{"中 文", "a b"}}},
                         }));

struct RebuildCase {
  std::string url;
  std::vector<QueryParam> params;
  std::string href;
};

void PrintTo(const RebuildCase& c, std::ostream* out) { *out << quoted(c.url); }

class Rebuild : public testing::TestWithParam<RebuildCase> {};

// The parameters passed in replace the query the URL came with, and the result is judged by the
// complete link alone.
TEST_P(Rebuild, WritesTheQueryAsUrlSearchParamsDoes) {
  const Expected<UrlParts> parts = rebuildUrlParts(GetParam().url, GetParam().params);
  ASSERT_TRUE(parts);
  EXPECT_EQ(valueOf(*parts, "完整链接 (href):"), GetParam().href);
}

// An empty table removes the "?" along with the old query, whereas one pair of empty strings
// leaves "?=". The fragment survives in both forms. "~" is escaped and "*" is not, as the form set
// demands, and the opaque path has its trailing space written as "%20" once the new query follows.
INSTANTIATE_TEST_SUITE_P(Tables, Rebuild,
                         testing::ValuesIn(std::vector<RebuildCase>{
                             {"https://h/p?old=1#top",
                              {{"a b", "1+1=2"}, {"中", "~!*'()&"}},
                              "https://h/p?a+b=1%2B1%3D2&%E4%B8%AD=%7E%21*%27%28%29%26#top"},
                             {"https://h/p?old=1#top", {}, "https://h/p#top"},
                             {"https://h/p", {{"", ""}}, "https://h/p?="},
                             {"sc:opaque ?x", {{"k", "-._"}}, "sc:opaque%20?k=-._"},
                             // A lone surrogate from the page's table is written as U+FFFD.
                             {"http://h/", {{"\xED\xA0\x80", "v"}}, "http://h/?%EF%BF%BD=v"},
                         }));

TEST(UrlParseCommand, RepliesWithRowsAndParameters) {
  // The table travels as JSON text inside a JSON string, hence the escaped quotes. Its single pair
  // b replaces the a=1 of the address.
  const CommandReply reply = invokeCommand(
      "url_parse", R"({"text":"http://h/?a=1","params":"[{\"name\":\"b\",\"value\":\"2 3\"}]"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_NE(reply.text.find(R"({"label":"完整链接 (href):","value":"http://h/?b=2+3"})"),
            std::string::npos);
  // Checks the end of the reply, so the parameter array must come last and hold nothing but the
  // edited pair.
  EXPECT_TRUE(reply.text.ends_with(R"("params":[{"name":"b","value":"2 3"}]})")) << reply.text;
  // The table's JSON text, quoted as a JSON string.
  for (const std::string params :
       {R"([1])", R"({})", R"([{\"name\":\"b\"}])", R"([)", R"([{\"name\":1,\"value\":\"\"}])"}) {
    const CommandReply refused =
        invokeCommand("url_parse", R"({"text":"http://h/","params":")" + params + "\"}");
    EXPECT_FALSE(refused.ok) << params;
    EXPECT_EQ(refused.text, "查询参数的格式不正确") << params;
  }
  // Leaves out the table altogether, and the refusal then carries the message of the URL parser.
  const CommandReply failed = invokeCommand("url_parse", R"({"text":"http://h:x/"})");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text, "端口只能是数字");
}

struct CliCase {
  std::vector<std::string_view> args;
  std::string input;
  int status;
  std::string out;
  std::string err;
};

// Prints the arguments but not the input, so cases with equal arguments look alike in a failure.
void PrintTo(const CliCase& c, std::ostream* out) {
  for (const std::string_view arg : c.args) *out << quoted(arg) << " ";
}

class UrlCli : public testing::TestWithParam<CliCase> {};

TEST_P(UrlCli, PrintsTheRowsOrTheMessage) {
  const CliRun run = runCliWith(GetParam().args, GetParam().input);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.out, GetParam().out);
  // Status 2 marks wrong usage. Just the start of the usage text is compared, so those cases leave
  // their expected error empty.
  if (GetParam().status == 2) {
    EXPECT_TRUE(run.err.starts_with("用法:")) << run.err;
  } else {
    EXPECT_EQ(run.err, GetParam().err);
  }
}

// Shared by the case that passes the address as an argument and the one that supplies it as input
// with a newline at the end, which must not show up. "/a/../b" is reduced to "/b", and the
// repeated q keeps both values in order.
const std::string kParsed =
    "完整链接 (href): https://xn--fsqu00a:8080/b?q=1&q=%E4%B8%AD#top\n"
    "协议 (protocol): https:\n用户名 (username): \n密码 (password): \n"
    "主机 (host): xn--fsqu00a:8080\n主机名 (hostname): xn--fsqu00a\nUnicode 主机名: 例子\n"
    "端口 (port): 8080\n路径 (pathname): /b\n查询 (search): ?q=1&q=%E4%B8%AD\n"
    "片段 (hash): #top\n参数: q = 1\n参数: q = 中\n";

// Options given with "--param" replace the query of the address; "b=2=3" is split at its first
// "=", and "c" gets an empty value. Port 65536 is one above the largest and ends with status 1, an
// error of the data. Two addresses, an unknown word or no word at all are usage errors. The
// encoded text is printed without a newline.
INSTANTIATE_TEST_SUITE_P(
    Subcommand, UrlCli,
    testing::ValuesIn(std::vector<CliCase>{
        {{"url", "parse", "https://例子:8080/a/../b?q=1&q=中#top"}, "", 0, kParsed, ""},
        {{"url", "parse"}, "https://例子:8080/a/../b?q=1&q=中#top\n", 0, kParsed, ""},
        {{"url", "parse", "http://h/?a=1", "--param", "b=2=3", "--param", "c"},
         "",
         0,
         "完整链接 (href): http://h/?b=2%3D3&c=\n协议 (protocol): http:\n用户名 (username): \n"
         "密码 (password): \n主机 (host): h\n主机名 (hostname): h\nUnicode 主机名: h\n"
         "端口 (port): \n路径 (pathname): /\n查询 (search): ?b=2%3D3&c=\n片段 (hash): \n"
         "参数: b = 2=3\n参数: c = \n",
         ""},
        {{"url", "parse", "http://h:65536"}, "", 1, "", "端口超出范围\n"},
        {{"url", "parse", "a", "b"}, "", 2, "", ""},
        {{"url", "split", "http://h/"}, "", 2, "", ""},
        {{"url"}, "", 2, "", ""},
        // The text operations of "URL 编解码" keep their words.
        {{"url", "encode"}, "a b", 0, "a%20b", ""},
    }));

}  // namespace
}  // namespace quillbarn
