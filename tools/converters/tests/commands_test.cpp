/*
 * Runs the converters from the outside, once as commands with JSON arguments and once as
 * command-line subcommands with arguments, input, output and exit status. Two tables hold the
 * calls and two parameterized tests play them, each under a fixed time zone because the date rows
 * depend on it. A last test checks that the tool table leads from each listed name to the function
 * that the second table calls directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/command_call.h"
#include "tests/support/memory_cli_io.h"
#include "tests/support/time_zone.h"
#include "tools/converters/color/color_command.h"
#include "tools/converters/date/date_command.h"
#include "tools/converters/duration/duration_command.h"
#include "tools/converters/json_toml/json_toml_command.h"
#include "tools/converters/number_base/number_base_command.h"
#include "tools/converters/temperature/temperature_command.h"
#include "tools/tool_table.h"

namespace quillbarn {
namespace {

// The name is the link between the test body and its table; the instantiation below must use the
// same one.
class ConverterCommand : public testing::TestWithParam<CommandCall> {};

TEST_P(ConverterCommand, RepliesWithRowsALineOrTheMessage) {
  // Set before the call and kept until the test ends. The date rows show local time, so one second
  // past the epoch would fall on 1969-12-31 in a zone west of Greenwich.
  const TimeZone zone("UTC");
  expectReply(GetParam());
}

// Each row gives the command, its JSON arguments, whether it succeeds, and then the JSON reply or
// the message. The two bad bases take different paths: 3 lies within 2 to 16 and is refused by the
// converter's own check, while 36 is refused earlier, when the argument is read. The color rows
// need the longer raw string delimiter x, because their text contains a parenthesis followed by a
// quote, which would end a plain raw string. Inside raw strings \n stays two characters, so it is
// JSON that turns it into a line feed.
INSTANTIATE_TEST_SUITE_P(
    Calls, ConverterCommand,
    testing::ValuesIn(std::vector<CommandCall>{
        {"date_convert", R"({"text":"1970-01-01T00:00:01Z"})", true,
         R"({"rows":[{"label":"YYYY-MM-DD:","value":"1970-01-01"},)"
         R"({"label":"YYYY/MM/DD:","value":"1970/01/01"},)"
         R"({"label":"DD/MM/YYYY:","value":"01/01/1970"},)"
         R"({"label":"MM/DD/YYYY:","value":"01/01/1970"},)"
         R"({"label":"ISO 8601:","value":"1970-01-01T00:00:01.000Z"},)"
         R"({"label":"Unix 时间戳 (秒):","value":"1"},)"
         R"({"label":"Unix 时间戳 (毫秒):","value":"1000"}]})"},
        {"date_convert", R"({"text":"yesterday"})", false, "无法识别的日期格式"},
        {"base_convert", R"({"text":"ff","base":16})", true,
         R"({"rows":[{"label":"二进制 (2):","value":"11111111"},)"
         R"({"label":"八进制 (8):","value":"377"},{"label":"十进制 (10):","value":"255"},)"
         R"({"label":"十六进制 (16):","value":"FF"}]})"},
        {"base_convert", R"({"text":"9","base":8})", false, "无效的数字格式"},
        {"base_convert", R"({"text":"1","base":3})", false, "进制必须是 2、8、10 或 16"},
        {"base_convert", R"({"text":"1","base":36})", false,
         "命令 base_convert 的参数 base 必须是 2 到 16 之间的整数"},
        {"base_convert", R"({"text":"1"})", false, "命令 base_convert 缺少参数 base"},
        {"duration_convert", R"({"text":"3600","from":"s","to":"min"})", true,
         R"("3600 s = 60 min")"},
        {"duration_convert", R"({"text":"-1","from":"s","to":"min"})", false, "请输入有效的正数"},
        {"duration_convert", R"({"text":"1","from":"s","to":"week"})", false,
         "时长单位必须是 ms、s、min、h 或 d"},
        {"temp_convert", R"({"text":"25","from":"c","to":"f"})", true, R"("25℃ = 77.00℉")"},
        {"temp_convert", R"({"text":"","from":"c","to":"f"})", false, "请输入温度值"},
        {"temp_convert", R"({"text":"1","from":"r","to":"f"})", false, "温度单位必须是 c、f 或 k"},
        {"color_convert", R"x({"text":"rgb(300,0,0)"})x", true,
         R"x({"swatch":"rgb(300, 0, 0)","rows":[{"label":"HEX:","value":"#12c0000"},)x"
         R"x({"label":"RGB:","value":"rgb(300, 0, 0)"},)x"
         R"x({"label":"HSL:","value":"hsl(0, 143%, 59%)"}]})x"},
        {"color_convert", R"({"text":"  "})", false, "请输入颜色值"},
        {"toml_to_json", R"({"text":"a = 1979-05-27\nb = 0x10"})", true,
         R"("{\n  \"a\": \"1979-05-27\",\n  \"b\": 16\n}")"},
        {"toml_to_json", R"({"text":"a = "})", false,
         "无效的 TOML 格式: 第 1 行第 5 列：键值对没有结束，文本就结束了"},
        {"json_to_toml", R"({"text":"{\"a\": \"1979-05-27\"}","dates":false})", true,
         R"("a = \"1979-05-27\"\n")"},
        {"json_to_toml", R"({"text":"{\"a\": \"1979-05-27\"}","dates":true})", true,
         R"("a = 1979-05-27\n")"},
        {"json_to_toml", R"({"text":"[]","dates":false})", false,
         "无法转换为 TOML: TOML 文档须是 JSON 对象（表），这里是数组"},
    }));

// Stands in for quillbarn-cli: fixed arguments and input, output and messages collected.

struct CliCase {
  // A plain function pointer, so that one table can drive every subcommand, and so that the
  // registration test can compare the same functions.
  int (*run)(CliIo&);
  // The views point at string literals in the table, which live as long as the program.
  std::vector<std::string_view> args;
  std::string input;
  // In the table, 0 is a finished conversion, 1 a refused value, code or file, and 2 a wrong set
  // of arguments, answered with the usage.
  int status;
  std::string out;
  std::string err;
};

// Prints a row as it would be typed, with its input after "<", so a failing case can be recognized
// without its index.
void PrintTo(const CliCase& cliCase, std::ostream* os) {
  for (const std::string_view arg : cliCase.args) *os << arg << " ";
  *os << "< " << cliCase.input;
}

class ConverterCli : public testing::TestWithParam<CliCase> {};

TEST_P(ConverterCli, PrintsTheRowsOneALine) {
  // Eight hours ahead of UTC, unlike the zone of the command test, so a mix-up of local time and
  // UTC shows in the date rows.
  const TimeZone zone("Asia/Shanghai");
  MemoryCliIo io(GetParam().args, GetParam().input);
  // The run must come first, since it fills the output and errors that the next lines compare.
  // EXPECT does not stop the test, so one failing run reports status, output and errors together.
  EXPECT_EQ(GetParam().run(io), GetParam().status);
  EXPECT_EQ(io.output.text, GetParam().out);
  EXPECT_EQ(io.errors, GetParam().err);
}

// The first row takes midnight of 15 January in Shanghai, which is 16:00 UTC on the day before, or
// 1705248000 seconds. Its three arguments form one value, as do the pieces of "rgb(1, 2, 3)";
// where a row has no value argument, the value comes from the input. The duration 1.1 h shows that
// the product of doubles is printed unrounded, and -40 is the temperature at which both scales
// agree: (-40 - 32) * 5 / 9 = -40.
INSTANTIATE_TEST_SUITE_P(
    Runs, ConverterCli,
    testing::ValuesIn(std::vector<CliCase>{
        {dateCli,
         {"Jan", "15", "2024"},
         "",
         0,
         "YYYY-MM-DD: 2024-01-15\nYYYY/MM/DD: 2024/01/15\nDD/MM/YYYY: 15/01/2024\n"
         "MM/DD/YYYY: 01/15/2024\nISO 8601: 2024-01-14T16:00:00.000Z\n"
         "Unix 时间戳 (秒): 1705248000\nUnix 时间戳 (毫秒): 1705248000000\n",
         ""},
        {dateCli, {}, "2024-02-30\n", 1, "", "无法识别的日期格式"},
        {baseCli,
         {"16"},
         "-0xff\n",
         0,
         "二进制 (2): -11111111\n八进制 (8): -377\n十进制 (10): -255\n十六进制 (16): -FF\n",
         ""},
        {baseCli,
         {"10", "12abc"},
         "",
         0,
         "二进制 (2): 1100\n八进制 (8): 14\n十进制 (10): 12\n十六进制 (16): C\n",
         ""},
        {baseCli, {"7", "1"}, "", 1, "", "进制必须是 2、8、10 或 16"},
        {baseCli, {}, "", 2, "", "usage"},
        {durationCli, {"h", "min", "1.1"}, "", 0, "1.1 h = 66.00000000000001 min\n", ""},
        {durationCli, {"s", "min"}, "\n", 1, "", "请输入时长数值"},
        {durationCli, {"s"}, "", 2, "", "usage"},
        {durationCli, {"sec", "min", "1"}, "", 1, "", "时长单位必须是 ms、s、min、h 或 d"},
        {tempCli, {"f", "c", "-40"}, "", 0, "-40℉ = -40.00℃\n", ""},
        {tempCli, {"k", "c"}, "abc", 1, "", "请输入有效的数字"},
        {colorCli,
         {},
         "#abc\n",
         0,
         "HEX: #aabbcc\nRGB: rgb(170, 187, 204)\nHSL: hsl(210, 25%, 73%)\n",
         ""},
        {colorCli,
         {"rgb(1,", "2,", "3)"},
         "",
         0,
         "HEX: #010203\nRGB: rgb(1, 2, 3)\nHSL: hsl(210, 50%, 1%)\n",
         ""},
        {colorCli, {"red"}, "", 1, "", "无法识别的颜色格式"},
        {tomlCli,
         {"to-json"},
         "[a]\nb = 1.50\n",
         0,
         "{\n  \"a\": {\n    \"b\": 1.50\n  }\n}\n",
         ""},
        {tomlCli,
         {"from-json"},
         R"({"t": "07:32:00", "a": {"b": [1]}})",
         0,
         "t = \"07:32:00\"\n\n[a]\nb = [1]\n",
         ""},
        {tomlCli, {"from-json", "--dates"}, R"({"t": "07:32:00"})", 0, "t = 07:32:00\n", ""},
        {tomlCli,
         {"to-json"},
         "a = 1\na = 2",
         1,
         "",
         "无效的 TOML 格式: 第 2 行第 5 列：不能重复定义键 'a'"},
        {tomlCli,
         {"from-json"},
         R"({"a": null})",
         1,
         "",
         "无法转换为 TOML: $.a 是 null，TOML 没有 null"},
        {tomlCli, {"to-json", "missing.toml"}, "", 1, "", "无法打开文件 missing.toml"},
        {tomlCli, {}, "", 2, "", "usage"},
        {tomlCli, {"to-yaml"}, "", 2, "", "usage"},
        {tomlCli, {"to-json", "a", "b"}, "", 2, "", "usage"},
    }));

// The table above calls the functions directly, so a missing or swapped registration would go
// unnoticed without this test.
TEST(ConverterCli, SubcommandsAreRegisteredUnderTheirNames) {
  // Only these names are looked up; other subcommands in the tool table do not matter here. A new
  // converter needs its own entry.
  const std::vector<std::pair<std::string_view, int (*)(CliIo&)>> expected = {
      {"date", dateCli}, {"base", baseCli},   {"duration", durationCli},
      {"temp", tempCli}, {"color", colorCli}, {"toml", tomlCli},
  };
  for (const auto& [name, run] : expected) {
    // Kept in a local because found is an iterator into it, and both ends of the search must come
    // from the same object.
    const auto commands = toolSubcommands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [&](const CliCommand& command) { return command.name == name; });
    // ASSERT leaves the test here when a name is missing, since the next line would otherwise
    // dereference the end iterator.
    ASSERT_NE(found, commands.end()) << name;
    // Compares function addresses, so a name registered with another converter's function fails
    // too.
    EXPECT_EQ(found->run, run) << name;
  }
}

}  // namespace
}  // namespace quillbarn
