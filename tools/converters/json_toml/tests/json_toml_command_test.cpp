/*
 * Tests the two front ends of the TOML converter, not the conversion rules themselves. Command
 * rows name a command, its JSON arguments and the expected reply or message; command line rows run
 * tomlCli on in-memory input and compare exit status, output and error text together.
 */
#include "tools/converters/json_toml/json_toml_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_call.h"
#include "tests/support/memory_cli_io.h"

namespace quillbarn {
namespace {

class JsonTomlCommand : public testing::TestWithParam<CommandCall> {};

TEST_P(JsonTomlCommand, RepliesWithTheTextOrTheMessage) { expectReply(GetParam()); }

// A successful reply is compared as JSON text, so the converted document appears as a quoted
// string with its line breaks and quotes escaped once more.
INSTANTIATE_TEST_SUITE_P(Calls, JsonTomlCommand,
                         testing::ValuesIn(std::vector<CommandCall>{
                             {"toml_to_json", R"({"text":"a = 1979-05-27\nb = 0x10"})", true,
                              R"("{\n  \"a\": \"1979-05-27\",\n  \"b\": 16\n}")"},
                             {"toml_to_json", R"({"text":"a = "})", false,
                              "无效的 TOML 格式: 第 1 行第 5 列：键值对没有结束，文本就结束了"},
                             {"json_to_toml", R"({"text":"{\"a\": \"1979-05-27\"}","dates":false})",
                              true, R"("a = \"1979-05-27\"\n")"},
                             {"json_to_toml", R"({"text":"{\"a\": \"1979-05-27\"}","dates":true})",
                              true, R"("a = 1979-05-27\n")"},
                             {"json_to_toml", R"({"text":"[]","dates":false})", false,
                              "无法转换为 TOML: TOML 文档须是 JSON 对象（表），这里是数组"},
                         }));

struct CliCase {
  std::vector<std::string_view> args;
  std::string input;
  // 0 for success, 1 when reading or converting fails, 2 for wrong usage.
  int status;
  std::string out;
  std::string err;
};

// Prints the row like a shell command, arguments first and then the input after "<".
void PrintTo(const CliCase& cliCase, std::ostream* os) {
  for (const std::string_view arg : cliCase.args) *os << arg << " ";
  *os << "< " << cliCase.input;
}

class TomlCli : public testing::TestWithParam<CliCase> {};

TEST_P(TomlCli, PrintsTheResultOrTheMessage) {
  MemoryCliIo io(GetParam().args, GetParam().input);
  EXPECT_EQ(tomlCli(io), GetParam().status);
  // Output and errors are both checked in each run, so a failed conversion must also leave the
  // output empty.
  EXPECT_EQ(io.output.text, GetParam().out);
  EXPECT_EQ(io.errors, GetParam().err);
}

// The to-json result ends with a line feed added by the tool, whereas the TOML text already ends
// with its own.
INSTANTIATE_TEST_SUITE_P(
    Runs, TomlCli,
    testing::ValuesIn(std::vector<CliCase>{
        {{"to-json"}, "[a]\nb = 1.50\n", 0, "{\n  \"a\": {\n    \"b\": 1.50\n  }\n}\n", ""},
        {{"from-json"},
         R"({"t": "07:32:00", "a": {"b": [1]}})",
         0,
         "t = \"07:32:00\"\n\n[a]\nb = [1]\n",
         ""},
        {{"from-json", "--dates"}, R"({"t": "07:32:00"})", 0, "t = 07:32:00\n", ""},
        {{"to-json"},
         "a = 1\na = 2",
         1,
         "",
         "无效的 TOML 格式: 第 2 行第 5 列：不能重复定义键 'a'"},
        {{"from-json"}, R"({"a": null})", 1, "", "无法转换为 TOML: $.a 是 null，TOML 没有 null"},
        {{"to-json", "missing.toml"}, "", 1, "", "无法打开文件 missing.toml"},
        {{}, "", 2, "", "usage"},
        {{"to-yaml"}, "", 2, "", "usage"},
        {{"to-json", "a", "b"}, "", 2, "", "usage"},
    }));

}  // namespace
}  // namespace quillbarn
