/*
 * Holds the command table to the catalogue the page is given and to fixed replies. The catalogue
 * is read from the file at QUILLBARN_CATALOGUE and reduced to a set of names, which is compared
 * with commandNames() in both directions. The parameterised suites take each call as data and
 * check its reply, first for arguments sent as JSON, then for the same text sent as raw bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/bytes_command.h"
#include "core/json/json.h"
#include "tests/support/command_call.h"
#include "tools/tool_table.h"

namespace quillbarn {
namespace {

// Every command named by a tool of the catalogue the page is given.
std::set<std::string> catalogueCommands() {
  std::ifstream in(QUILLBARN_CATALOGUE, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const json::ParseResult parsed = json::parse(text);
  EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error->describe(text));
  std::set<std::string> commands;
  // A fatal ASSERT needs a void function, so a parse failure is only recorded above; the empty set
  // returned here makes the caller's ASSERT_FALSE stop the test.
  if (!parsed.ok()) return commands;
  // Follows categories, then tools, then commands, and skips other keys. A command shared by
  // several tools is kept once.
  for (const json::Member top : parsed.document.root().members()) {
    if (top.key.string() != "categories") continue;
    for (const json::Value category : top.value.elements()) {
      for (const json::Member field : category.members()) {
        if (field.key.string() != "tools") continue;
        for (const json::Value tool : field.value.elements()) {
          for (const json::Member property : tool.members()) {
            if (property.key.string() != "commands") continue;
            for (const json::Value name : property.value.elements()) commands.insert(name.string());
          }
        }
      }
    }
  }
  return commands;
}

TEST(CommandTable, MatchesTheCatalogueBothWays) {
  const std::set<std::string> declared = catalogueCommands();
  // With no names the first loop would pass without checking anything.
  ASSERT_FALSE(declared.empty());
  const std::vector<std::string_view> names = commandNames();
  for (const std::string& name : declared) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
        << "the catalogue names " << name << ", which the command table lacks";
  }
  for (const std::string_view name : names) {
    // The host's own command and the workbench's, used by no tool.
    if (name == "greet" || name == "detect") continue;
    // The set compares std::string only, so the view has to be copied for the lookup.
    EXPECT_TRUE(declared.contains(std::string(name)))
        << "command " << name << " belongs to no tool of the catalogue";
  }
}

TEST(CommandTable, NamesAreUniqueAndSoAreTheCliNames) {
  std::vector<std::string_view> names = commandNames();
  // adjacent_find sees only neighbours, so equal names must first be sorted together.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  std::set<std::string_view> cliNames;
  for (const ToolCommand& command : toolCommands()) {
    // Commands without a CLI name all hold an empty one, which would count as a duplicate.
    if (command.cli.empty()) continue;
    EXPECT_TRUE(cliNames.insert(command.cli).second) << command.name;
  }
}

class Invoke : public testing::TestWithParam<CommandCall> {};

TEST_P(Invoke, RepliesWithTheResultOrTheMessage) { expectReply(GetParam()); }

// A successful reply is JSON, so text results appear quoted, while a failure is the bare message.
// In "[1,]" the surplus comma is the third character, hence column 3.
INSTANTIATE_TEST_SUITE_P(
    Calls, Invoke,
    testing::ValuesIn(std::vector<CommandCall>{
        {"greet", R"({"name":"匠匣"})", true, R"("你好，匠匣！这是来自匠匣宿主程序的问候。")"},
        {"json_format", R"({"text":"{\"a\":[1,\"\\ud800\"]}"})", true,
         R"("{\n  \"a\": [\n    1,\n    \"\\ud800\"\n  ]\n}")"},
        {"json_minify", R"({"text":" [ 1 ] "})", true, R"("[1]")"},
        {"json_minify", R"({"text":"  "})", false, "请输入 JSON"},
        {"json_format", R"({"text":"[1,]"})", false,
         "无效的 JSON 格式: 第 1 行第 3 列：多余的 ','"},
        {"json_format", "{}", false, "命令 json_format 缺少参数 text"},
        {"json_minify", R"({"text":1})", false, "命令 json_minify 的参数 text 必须是字符串"},
        {"json_minify", "[]", false, "命令 json_minify 的参数必须是 JSON 对象"},
        {"nope", "{}", false, "未知命令: nope"},
        {"", "{}", false, "未知命令: "},
    }));

// A text sent as bytes (WTF-8, as the page sends large texts) gets what the same text as the
// `text` argument gets: a text command's result as its bytes, any other command's as its JSON.
class TextAsBytes : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(TextAsBytes, RepliesAsTheTextArgumentDoes) {
  const auto& [command, text] = GetParam();
  const CommandReply expected = invokeCommand(command, "{\"text\":" + json::quote(text) + "}");
  const BytesReply reply = invokeBytesCommand(command, "{}", text);
  // Fatal, because the checks below choose their branch by reply.ok and would compare unlike
  // replies.
  ASSERT_EQ(reply.ok, expected.ok) << reply.text;
  if (!reply.ok) {
    EXPECT_EQ(reply.text, expected.text);
    EXPECT_EQ(reply.bytes, "");
    return;
  }
  // For bytes, the reply text only says how to read them: "{}" means they are the result itself,
  // {"json":true} that they are JSON.
  const bool isText = reply.text == "{}";
  EXPECT_EQ(reply.text, isText ? "{}" : R"({"json":true})");
  // The expected text is a quoted JSON string for a text command, so it is parsed to undo the
  // quoting before the comparison.
  EXPECT_EQ(reply.bytes,
            isText ? json::parse(expected.text).document.root().string() : expected.text);
}

// ED A0 80 and ED B0 80 are lone surrogates, which WTF-8 permits. One literal is split before "b"
// because the hex escape would otherwise take that letter as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextAsBytes,
    testing::Values(std::pair<std::string, std::string>{"json_format", "[1,\"\xED\xA0\x80\"]"},
                    std::pair<std::string, std::string>{"html_encode",
                                                        "<\xED\xB0\x80 匠匣 😀 \xED\xA0\x80>"},
                    std::pair<std::string, std::string>{"json_format", "[1,]"},
                    std::pair<std::string, std::string>{"json_minify", ""},
                    std::pair<std::string, std::string>{"text_reverse",
                                                        "a\xED\xB0\x80"
                                                        "b😀"},
                    std::pair<std::string, std::string>{"text_stats", "中文 ab\n"},
                    std::pair<std::string, std::string>{"nope", "x"}));

TEST(TextAsBytesRefusal, BytesThatAreNotTextNeverReachTheOperation) {
  // FF occurs in no UTF-8 text, ED A0 lacks its third byte, and C0 AF is an overlong form of "/".
  for (const char* bytes : {"[\"\xFF\"]", "[\"\xED\xA0\"]", "\xC0\xAF"}) {
    const BytesReply reply = invokeBytesCommand("json_format", "{}", bytes);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.text, "命令 json_format 的文本不是有效的 UTF-8");
  }
}

}  // namespace
}  // namespace quillbarn
