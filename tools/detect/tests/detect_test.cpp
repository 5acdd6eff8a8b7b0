/*
 * Runs sample texts through detectTools and compares the whole ordered answer, flattened to one
 * string, with what the case lists. The table names the suggestions particular to a text, and the
 * test body appends the tools that take any text, so a case with an empty list still fails when a
 * detector offers something extra. A fixed clock and the UTC zone make the token and timestamp
 * answers repeatable. The tests after the table cover blank and binary input, texts longer than
 * kDetectedBytes, and the agreement of the command with the command line.
 */
#include "tools/detect/detect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command.h"
#include "tests/support/cli_run.h"
#include "tests/support/time_zone.h"

namespace quillbarn {
namespace {

// 2024-01-01T00:00:00Z: after the test token's "exp" of 1700000000.
constexpr std::int64_t kNow = 1704067200;

// The order counts: missing tools are appended in this order and the rows are compared as one
// string, so it has to match the order in which detectTools lists them.
const std::vector<std::string> kTextTools = {"文本统计", "文本对比", "大小写转换", "哈希/校验和"};

// Joining the rows makes one comparison cover number, order, label and reason at once, and a
// failure shows readable lines.
std::string labels(const std::vector<Row>& rows) {
  std::string text;
  for (const Row& row : rows) text += row.label + "：" + row.value + "\n";
  return text;
}

struct Case {
  // Becomes the last part of the test's name, where GoogleTest takes letters, digits and
  // underscores and needs each name to be unique.
  const char* name;
  std::string text;
  // The suggestions that come before the tools that take any text, best first.
  std::vector<Row> expected;
};

// GoogleTest finds this through the argument's namespace and prints the name of a failing case
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Detect : public testing::TestWithParam<Case> {};

TEST_P(Detect, SuggestsTheToolsThatTakeTheText) {
  // The timestamp detector writes local time, while the table expects UTC: 1717000000 has to read
  // 2024-05-29 16:26:40 wherever the test runs.
  const TimeZone utc("UTC");
  const Case& c = GetParam();
  std::vector<Row> expected = c.expected;
  // A tool the case already names keeps its place and reason and is not repeated. The UUID case
  // lists 大小写转换 first, so just the other three follow it.
  for (const std::string& tool : kTextTools) {
    bool listed = false;
    for (const Row& row : expected) listed = listed || row.label == tool;
    if (!listed) expected.push_back({tool, "任意文本"});
  }
  EXPECT_EQ(labels(detectTools(c.text, kNow)), labels(expected));
}

const std::string kJwtHeader =
    "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9";  // {"alg":"HS256","typ":"JWT"}
const std::string kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJg"
    "gg==";
// The line break at the end keeps the markers on lines of their own when two copies are joined as
// kPem + kPem, the chain of two certificates.
const std::string kPem =
    "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUQ\n-----END CERTIFICATE-----\n";

// Near misses with an empty list stand beside the real kinds, so loosening a detector shows here
// as an extra suggestion. "password1234" has 12 characters and decodes to 9 bytes, fewer than the
// 12 detectBase64 asks of a text with digits but no "+", "/" or "="; "Internationalization" gives
// 15 bytes but holds no digit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Detect,
    testing::Values(
        Case{"JsonObject",
             R"({"name": "匠匣", "tools": [1, 2], "ok": true})",
             {{"JSON 格式化", "JSON 文档（3 个键）"},
              {"JSON <> YAML", "JSON 文档（3 个键）"},
              {"JSONPath 测试", "JSON 文档（3 个键）"},
              {"XML <> JSON", "JSON 文档（3 个键）"},
              {"JSON <> TOML", "JSON 文档（3 个键）"}}},
        Case{"JsonArray",
             R"([{"a": 1}, {"a": 2}])",
             {{"JSON 格式化", "JSON 数组（2 项）"},
              {"JSON <> YAML", "JSON 数组（2 项）"},
              {"JSONPath 测试", "JSON 数组（2 项）"},
              {"JSON <> CSV", "JSON 数组（2 项）"}}},
        Case{"BrokenJsonIsNoJson", R"({"name": "匠匣",})", {}},
        Case{"Yaml", "name: 匠匣\ntools:\n  - json\n  - yaml\n", {{"JSON <> YAML", "YAML"}}},
        Case{"OneColonLineIsNoYaml", "Note: call me tomorrow", {}},
        Case{"Toml",
             "[package]\nname = \"quillbarn\"\nversion = \"1.0.0\"\n",
             {{"JSON <> TOML", "TOML"}}},
        Case{"IniWithBareWordsIsNoToml", "[user]\nname = Tom\nmail = tom@example.com\n", {}},
        Case{"ExpiredJwt",
             kJwtHeader + ".eyJzdWIiOiI0MiIsImV4cCI6MTcwMDAwMDAwMH0.c2lnbmF0dXJl",
             {{"JWT 解码", "JWT（HS256，已过期）"}, {"JWT 签名/验证", "JWT（HS256，已过期）"}}},
        Case{"JwtWithoutExpiry",
             "Bearer eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiI0MiJ9.c2ln",
             {{"JWT 解码", "JWT（RS256）"}, {"JWT 签名/验证", "JWT（RS256）"}}},
        Case{"Base64Png", kPng, {{"Base64 编解码", "Base64（解码后为 PNG 图片）"}}},
        Case{"Base64Text",
             "5Yyg5YyjIGhlbGxvIHRleHQ=",
             {{"Base64 编解码", "Base64（解码后为文本）"},
              {"Base64 文本转换", "Base64（解码后为文本）"}}},
        Case{
            "GzipBase64",
            "H4sIAAAAAAACA8tIzcnJVyjPL8pJAQCFEUoNCwAAAA==",
            {{"GZip 压缩/解压", "GZip Base64"}, {"Base64 编解码", "Base64（解码后为 GZip 数据）"}}},
        Case{"LongWordIsNoBase64", "Internationalization", {}},
        Case{"NameWithDigitsIsNoBase64", "password1234", {}},
        Case{"Base64Bytes",
             "AAECAwQFBgcICQoLDA0ODw==",
             {{"Base64 编解码", "Base64（解码后为 16 字节二进制数据）"}}},
        Case{
            "UrlEncoded", "name%3D%E5%8C%A0%E5%8C%A3%26page%3D2", {{"URL 编解码", "URL 编码文本"}}},
        Case{"StrayPercentIsNoUrlEncoding", "50%ZZ off", {}},
        Case{"Url",
             "https://example.com/a?q=1",
             {{"URL 解析", "URL"}, {"URL 编解码", "URL"}, {"二维码生成", "URL"}}},
        Case{"HtmlEntities", "&lt;p&gt;Tom &amp; Jerry&lt;/p&gt;", {{"HTML 编解码", "HTML 实体"}}},
        Case{"AmpersandAloneIsNoEntity", "Tom & Jerry; friends", {}},
        Case{"UnixSeconds",
             "1717000000",
             {{"时间戳转换", "Unix 时间戳：2024-05-29 16:26:40"}, {"数字进制转换", "十进制整数"}}},
        Case{"UnixMilliseconds",
             "1717000000123",
             {{"时间戳转换", "Unix 毫秒时间戳：2024-05-29 16:26:40.123"},
              {"数字进制转换", "十进制整数"}}},
        Case{"Colour", " #0D6EFD\n", {{"颜色格式转换", "颜色 #0d6efd"}}},
        Case{"ShortColour", "#fff", {{"颜色格式转换", "颜色 #ffffff"}}},
        Case{"RgbColour", "rgb(13, 110, 253)", {{"颜色格式转换", "颜色 #0d6efd"}}},
        Case{"NotQuiteAColour", "#12zz56", {}},
        Case{"Uuid", "123e4567-e89b-12d3-a456-426614174000", {{"大小写转换", "UUID"}}},
        Case{"Sql", "SELECT id, name FROM users WHERE id = 1", {{"SQL 格式化", "SQL"}}},
        Case{"LowerCaseSql", "select * from users", {{"SQL 格式化", "SQL"}}},
        Case{"SentenceStartingWithSelect", "Select a file from the list", {}},
        Case{"Xml",
             "<?xml version=\"1.0\"?>\n<note><to>匠匣</to></note>",
             {{"XML 格式化", "XML"}, {"XML <> JSON", "XML"}, {"XPath 测试", "XML"}}},
        Case{"MismatchedTagsAreNoXml", "<a><b></a>", {}},
        Case{"Html",
             "<!DOCTYPE html><html><body><p>x</p></body></html>",
             {{"HTML 格式化", "HTML 文档"}}},
        Case{"Markdown",
             "# 标题\n\n- 一\n- 二\n\n[链接](https://example.com)\n",
             {{"Markdown 预览", "Markdown"}}},
        Case{"MarkdownListIsNoYaml", "# 标题\n\n- 一\n- 二\n", {{"Markdown 预览", "Markdown"}}},
        Case{"YamlListOfMappings",
             "- name: 匠匣\n  tools: 48\n- name: quillbarn\n",
             {{"JSON <> YAML", "YAML"}}},
        Case{"HexNumber", "0x1F4A", {{"数字进制转换", "十六进制数"}}},
        Case{"HexDigest",
             "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
             {{"数字进制转换", "十六进制数"}}},
        Case{"HexLettersAloneAreAWord", "cafe", {}},
        Case{"Bcrypt",
             "$2a$10$N9qo8uLOickgx2ZMRZoMyeIjZAgcfl7p92ldGxad68LJZdL17lhWy",
             {{"Bcrypt 哈希", "Bcrypt 哈希"}}},
        Case{"Certificate", kPem, {{"证书解析", "PEM 证书"}}},
        Case{"CertificateChain", kPem + kPem, {{"证书解析", "PEM 证书（2 张）"}}},
        Case{"Cron", "30 9 * * 1-5", {{"Cron 表达式", "Cron 表达式：每周一至周五 09:30"}}},
        Case{"FiveWordsAreNoCron", "we will meet at noon", {}},
        Case{"Subnet", "10.0.0.0/8", {{"子网计算", "CIDR 子网"}}},
        Case{"Ipv6Address", "2001:db8::1", {{"子网计算", "IP 地址"}}},
        Case{"Prose", "The quick brown fox jumps over the lazy dog. 我们明天再见面吧，好吗？", {}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The list must be wholly empty here, without even the tools that take any text. The last view is
// given its length, 8 characters of JSON and the zero byte, because a view made from the pointer
// alone would stop before that zero.
TEST(DetectTools, NothingForBlankTextOrBytesThatAreNoText) {
  for (const std::string_view text :
       {std::string_view(" \n\t"), std::string_view("\x89PNG\r\n\x1a\n\xff\xfe"),
        std::string_view("{\"a\": 1}\0", 9)}) {
    EXPECT_TRUE(detectTools(text, kNow).empty()) << testing::PrintToString(text);
  }
}

// Past kDetectedBytes only the start is read: a long JSON document is still one, by its start.
TEST(DetectTools, ReadsTheStartOfALongText) {
  // Growing to twice the limit puts the end of the document well outside the part that is read.
  // The reason is then "JSON 文档" without the count of keys that the short object in the table
  // gets.
  std::string json = "{\"items\": [";
  while (json.size() < 2 * kDetectedBytes) json += "\"匠匣\", ";
  // A value has to follow the last comma, so that the full text is valid JSON.
  json += "0]}";
  const std::vector<Row> rows = detectTools(json, kNow);
  // Stops the test on an empty list, since rows[0] below would then read outside the vector.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].label, "JSON 格式化");
  EXPECT_EQ(rows[0].value, "JSON 文档");
}

// The window's command and the CLI give the same list.
TEST(DetectFaces, CommandAndCliGiveTheSameList) {
  // The clock can be 0 because a colour does not depend on it. The reply is compared as exact
  // text, so the order of keys and rows is part of the check.
  const CommandReply reply = invokeCommand("detect", R"({"text": "#0d6efd", "now": 0})");
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(
      reply.text,
      R"({"rows":[{"label":"颜色格式转换","value":"颜色 #0d6efd"},)"
      R"({"label":"文本统计","value":"任意文本"},{"label":"文本对比","value":"任意文本"},)"
      R"({"label":"大小写转换","value":"任意文本"},{"label":"哈希/校验和","value":"任意文本"}]})");
  // The same five rows in the same order, but as plain lines with a space between label and value
  // instead of JSON.
  const CliRun run = runCliWith({"detect"}, "#0d6efd");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "颜色格式转换 颜色 #0d6efd\n文本统计 任意文本\n文本对比 任意文本\n大小写转换 任意文本\n"
            "哈希/校验和 任意文本\n");
  // Two arguments after the command's name are refused as wrong usage.
  EXPECT_EQ(runCliWith({"detect", "a", "b"}).status, kCliUsageError);
  // Beyond what detection reads, a long input is still judged by its start.
  const CliRun longJson = runCliWith({"detect"}, "[" + std::string(2 * kDetectedBytes, ' ') + "1");
  // The bracket is not closed and the 1 lies past the part that is read, so the answer rests on
  // the start alone. Only the first line of the output is checked.
  EXPECT_TRUE(longJson.out.starts_with("JSON 格式化 JSON 数组\n")) << longJson.out;
}

}  // namespace
}  // namespace quillbarn
