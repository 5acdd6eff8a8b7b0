/*
 * Checks conversion between TOML and JSON in three ways: against tables of exact results and
 * messages, by sending the successful rows of those tables there and back, and by letting Python's
 * tomllib compare real files with the JSON made from them. The tables are shared, so a row added
 * for a direct test also takes part in a round trip when its conversion succeeds. Round trips
 * compare a form with sorted keys, because TOML output moves tables behind plain keys.
 */
#include "tools/converters/json_toml/json_toml.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tests/support/temp_path.h"

namespace quillbarn {
namespace {

struct Case {
  std::string input;
  std::string result;        // when it succeeds
  // Empty means that success is expected; the default lets such rows leave it out. A row may have
  // both texts empty, as {} converts to an empty TOML document.
  std::string message = {};  // when it fails
};

// Shows the input alone when a row fails.
void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.input); }

std::string repeated(std::string_view text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// Collects the sink's text into a value, so that tests can handle result and failure as one
// object.
Expected<std::string> jsonOf(std::string_view toml) {
  StringSink out;
  if (Expected<> done = tomlToJson(toml, out); !done) return failure(done.error());
  return out.text;
}

// Dates stay strings unless the caller asks otherwise, matching the default of TomlWriteOptions.
Expected<std::string> tomlOf(std::string_view json, bool dates = false) {
  StringSink out;
  if (Expected<> done = jsonToToml(json, {dates}, out); !done) return failure(done.error());
  return out.text;
}

void expectCase(const Case& c, const Expected<std::string>& got) {
  // Compared first and in both cases: an unexpected failure shows its message against "", and an
  // unexpected success shows "" against the message that was due.
  EXPECT_EQ(messageOf(got).value_or(""), c.message);
  // Dereferencing is valid only on success; a failure has been judged by its message already.
  if (got) {
    EXPECT_EQ(*got, c.result);
  }
}

const std::vector<Case> kTomlCases = {
    // Keys in the order they first appear; the JSON model puts array indices first.
    {"b = 1\na = 2\n[z]\ny = 1\n[c.d]\nx = 1\n[c]\nw = 0\n",
     R"({"b":1,"a":2,"z":{"y":1},"c":{"d":{"x":1},"w":0}})"},
    {"2 = 'b'\n1 = 'a'\nx = 0", R"({"1":"a","2":"b","x":0})"},
    {"a.b.c = 1\na.d = 2\np = { x = 1, y = { z = 2 } }",
     R"({"a":{"b":{"c":1},"d":2},"p":{"x":1,"y":{"z":2}}})"},
    {"h = 0xDEAD_BEEF\no = 0o755\nb = 0b1101\nd = +1_000\nmax = 9223372036854775807\n"
     "min = -9223372036854775808",
     R"({"h":3735928559,"o":493,"b":13,"d":1000,"max":9223372036854775807,"min":-9223372036854775808})"},
    // Floats keep the digits written.
    {"f = +1_000.500_1\ne = 6.626E-34\nz = -0.0\npi = 3.141592653589793238462643383279\n"
     "a = [1.0,2.5e+3]  # comment 1.5",
     R"({"f":1000.5001,"e":6.626E-34,"z":-0.0,"pi":3.141592653589793238462643383279,"a":[1.0,2.5e+3]})"},
    {"\"名\" = { \"键\" = 1.50 }\nx = 2.25", R"({"名":{"键":1.50},"x":2.25})"},
    {"odt = 1979-05-27T07:32:00-08:00\nz = 1979-05-27 07:32:00.500z\n"
     "ldt = 1979-05-27T07:32:00.999999\nld = 0099-01-01\nlt = 00:32:00.100\n"
     "in = 1979-05-27T07:32:00+05:30",
     R"({"odt":"1979-05-27T07:32:00-08:00","z":"1979-05-27T07:32:00.5Z","ldt":"1979-05-27T07:32:00.999999","ld":"0099-01-01","lt":"00:32:00.1","in":"1979-05-27T07:32:00+05:30"})"},
    {"s = \"tab\\t \\u00e9 \\U0001F600 \\\"q\\\"\"\nl = 'C:\\path'\n"
     "m = \"\"\"\nline one \\\n   continued\"\"\"\nr = '''\n'a' \"b\"'''",
     R"({"s":"tab\t é 😀 \"q\"","l":"C:\\path","m":"line one continued","r":"'a' \"b\""})"},
    {"[[p]]\nn = 1\n[p.q]\nx = 1\n[[p]]\nn = 2\n[[p.r]]\ny = 3",
     R"({"p":[{"n":1,"q":{"x":1}},{"n":2,"r":[{"y":3}]}]})"},
    {"m = [1, \"a\", [2.5, []], {k = true}, 1979-05-27]",
     R"({"m":[1,"a",[2.5,[]],{"k":true},"1979-05-27"]})"},
    {"\"a.b\" = 1\n\"\" = 2\n'lit' = 3\n\"a\".'b' = 4", R"({"a.b":1,"":2,"lit":3,"a":{"b":4}})"},
    {"\xEF\xBB\xBF"
     "a = 1.5\r\nb = [ 2.5,\r\n 3.5 ]\r\n",
     R"({"a":1.5,"b":[2.5,3.5]})"},
    {"a = \"" + repeated(".", 5000) + "\"\n# " + repeated("a.", 2000),
     R"({"a":")" + repeated(".", 5000) + "\"}"},
    {"", "", "请输入 TOML"},
    {" \n", "", "请输入 TOML"},
    {"a = ", "", "无效的 TOML 格式: 第 1 行第 5 列：键值对没有结束，文本就结束了"},
    {"a =\nb = 1", "", "无效的 TOML 格式: 第 1 行第 4 列：应为值，却到了行尾"},
    {"a = 1\nb = 2 c", "", "无效的 TOML 格式: 第 2 行第 7 列：应为注释或行尾，却是 'c'"},
    {"a = 1\na = 2", "", "无效的 TOML 格式: 第 2 行第 5 列：不能重复定义键 'a'"},
    {"[t]\n[t]", "", "无效的 TOML 格式: 第 2 行第 1 列：不能重复定义表 't'"},
    {"名字 = 1", "", "无效的 TOML 格式: 第 1 行第 1 列：应为键、表头或注释，却是 '名'"},
    {"x = {a = 1,}", "", "无效的 TOML 格式: 第 1 行第 12 列：内联表末尾不能有逗号"},
    {"s = \"open", "", "无效的 TOML 格式: 第 1 行第 10 列：字符串没有结束，文本就结束了"},
    {"n = 99999999999999999999", "",
     "无效的 TOML 格式: 第 1 行第 25 列：'99999999999999999999' 超出 64 位整数的范围"},
    {"f = 1e400", "", "无效的 TOML 格式: 第 1 行第 10 列：'1e400' 超出 64 位浮点数的范围"},
    {"d = 1979-02-30", "", "无效的 TOML 格式: 第 1 行第 15 列：日须在 1 到 28 之间，却是 30"},
    {"t = 25:00:00", "", "无效的 TOML 格式: 第 1 行第 7 列：小时须在 0 到 23 之间，却是 25"},
    {"s = \"\\q\"", "", "无效的 TOML 格式: 第 1 行第 7 列：未知的转义 '\\q'"},
    {"n = 007", "", "无效的 TOML 格式: 第 1 行第 8 列：数字不能有前导零"},
    {"n = " + repeated("1", 127) + ".5", "",
     "无效的 TOML 格式: 第 1 行第 5 列：数字超过 126 个字符，无法读取"},
    {"s = \"\xFF\"", "", "无效的 TOML 格式: 第 1 行第 5 列：文本不是有效的 UTF-8"},
    {"\"中\" = 1\n\"键\" = 1.5\nx = [\"中文\", inf]", "",
     "无法转换 TOML: 第 3 行第 12 列：JSON 无法表示 inf 与 nan"},
    {"n = -nan", "", "无法转换 TOML: 第 1 行第 5 列：JSON 无法表示 inf 与 nan"},
    // The reader builds nested tables by recursion: a line of too many keys is refused first.
    {"x = 1\n" + repeated("a.", kMaxTomlKeyLevels + 1) + "a = 1", "",
     "无法转换 TOML: 第 2 行第 1 列：这一行的键超过 1000 层"},
    {"[" + repeated("1.1 . ", kMaxTomlKeyLevels + 1) + "1]", "",
     "无法转换 TOML: 第 1 行第 1 列：这一行的键超过 1000 层"},
    // Quotes before the closing three belong to the string: what follows is counted again.
    {"a = [\"\"\"x\"\"\"\"\", {" + repeated("b.", kMaxTomlKeyLevels + 1) + "c = 1}]", "",
     "无法转换 TOML: 第 1 行第 1 列：这一行的键超过 1000 层"},
    {"a = " + repeated("[", kMaxTomlNestedValues + 1), "",
     "无效的 TOML 格式: 第 1 行第 261 列：exceeded maximum nested value depth of 256 "
     "(TOML_MAX_NESTED_VALUES)"},
};

class TomlToJson : public testing::TestWithParam<Case> {};

TEST_P(TomlToJson, GivesTheJsonOrTheMessage) {
  const Expected<std::string> got = jsonOf(GetParam().input);
  // A copy, because the parameter is const and the expected text is rewritten below.
  Case expected = GetParam();
  // The cases hold compact JSON; the tool writes it indented.
  if (!expected.result.empty()) {
    // Rows with a message have no result to parse and skip this. The parsed document is a
    // temporary that lasts until the end of the statement, long enough for toText to read its
    // root.
    expected.result =
        json::toText(json::parse(expected.result).document.root(), json::Layout::kPretty);
  }
  expectCase(expected, got);
}

INSTANTIATE_TEST_SUITE_P(Cases, TomlToJson, testing::ValuesIn(kTomlCases));

// Limits are tested from both sides where practical: 124 digits plus ".5" make 126 characters and
// pass, 125 digits make 127 and are refused. With 257 nested arrays the message names the
// innermost one, so its path has 256 times "[0]". The last row nests 1001 keys, one more than
// allowed. {"a": {"b": {"c": 1}, "d": [{}]}} shows a table that gets no header of its own, since
// [a.b] and [[a.d]] define it.
const std::vector<Case> kJsonCases = {
    {R"({"b": 1, "t": {"x": "y"}, "a": [1, 2], "arr": [{"n": 1}, {"n": 2, "s": {"k": true}}],
         "e": {}, "z": "last"})",
     "b = 1\na = [1, 2]\nz = \"last\"\n\n[t]\nx = \"y\"\n\n[[arr]]\nn = 1\n\n[[arr]]\nn = 2\n\n"
     "[arr.s]\nk = true\n\n[e]\n"},
    {R"({"a": {"b": {"c": 1}, "d": [{}]}})", "[a.b]\nc = 1\n\n[[a.d]]\n"},
    {R"({"a b": 1, "名": 2, "": 3, "x.y": {"q\"": 4}, "ok_-9": 5})",
     "\"a b\" = 1\n\"名\" = 2\n\"\" = 3\nok_-9 = 5\n\n[\"x.y\"]\n\"q\\\"\" = 4\n"},
    {R"({"i": -9223372036854775808, "j": 9223372036854775807, "f": 1.50, "e": 1E5, "n": -0.0,
         "tiny": 1e-400, "pi": 3.141592653589793238462643383279, "m": 1.7976931348623157e308})",
     "i = -9223372036854775808\nj = 9223372036854775807\nf = 1.50\ne = 1E5\nn = -0.0\n"
     "tiny = 1e-400\npi = 3.141592653589793238462643383279\nm = 1.7976931348623157e308\n"},
    {R"({"s": "tab\t nl\n \u0001 \u007f \"q\" back\\ 中 😀"})",
     "s = \"tab\\t nl\\n \\u0001 \\u007F \\\"q\\\" back\\\\ 中 😀\"\n"},
    {R"({"m": [1, "a", [], [true, [2]], {"k": [{"j": 1}], "e": {}}], "o": [{"a": 1}, 2]})",
     "m = [1, \"a\", [], [true, [2]], { k = [{ j = 1 }], e = {} }]\no = [{ a = 1 }, 2]\n"},
    {"{}", ""},
    {R"({"d": "1979-05-27", "t": "07:32:00"})", "d = \"1979-05-27\"\nt = \"07:32:00\"\n"},
    {"", "", "请输入 JSON"},
    {"[1]", "", "无法转换为 TOML: TOML 文档须是 JSON 对象（表），这里是数组"},
    {"\"s\"", "", "无法转换为 TOML: TOML 文档须是 JSON 对象（表），这里是字符串"},
    {"null", "", "无法转换为 TOML: TOML 文档须是 JSON 对象（表），这里是 null"},
    {R"({"a": [1, null]})", "", "无法转换为 TOML: $.a[1] 是 null，TOML 没有 null"},
    {R"({"a": {"b c": [{"d": null}]}})", "",
     "无法转换为 TOML: $.a[\"b c\"][0].d 是 null，TOML 没有 null"},
    {R"({"a": {"1x": {"y-z": null}}})", "",
     "无法转换为 TOML: $.a[\"1x\"][\"y-z\"] 是 null，TOML 没有 null"},
    {R"({"n": 9223372036854775808})", "",
     "无法转换为 TOML: $.n 的整数 9223372036854775808 超出 TOML 整数的范围"
     "（-9223372036854775808 到 9223372036854775807）"},
    {R"({"n": [-9223372036854775809]})", "",
     "无法转换为 TOML: $.n[0] 的整数 -9223372036854775809 超出 TOML 整数的范围"
     "（-9223372036854775808 到 9223372036854775807）"},
    {R"({"f": {"g": 1e309}})", "",
     "无法转换为 TOML: $.f.g 的数 1e309 超出 TOML 浮点数（64 位）的范围"},
    {R"({"f": -0.00001e314})", "",
     "无法转换为 TOML: $.f 的数 -0.00001e314 超出 TOML 浮点数（64 位）的范围"},
    {"{\"n\": " + repeated("1", 124) + ".5}", "n = " + repeated("1", 124) + ".5\n"},
    {"{\"n\": [" + repeated("1", 125) + ".5]}", "",
     "无法转换为 TOML: $.n[0] 的数有 127 个字符，TOML 读取器最多读取 126 个"},
    {R"({"s": "\ud800"})", "",
     "无法转换为 TOML: $.s 的字符串含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），TOML 无法表示"},
    {R"({"t": {"k\udfff": 1}})", "",
     "无法转换为 TOML: $.t[\"k\\udfff\"] 的键含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），TOML "
     "无法表示"},
    {R"({"t": {"k\udfff": {}}})", "",
     "无法转换为 TOML: $.t[\"k\\udfff\"] 的键含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），TOML "
     "无法表示"},
    {R"({"a": 1,})", "", "无效的 JSON 格式: 第 1 行第 8 列：多余的 ','"},
    {"{\"a\": " + repeated("[", kMaxTomlNestedValues + 1) +
         repeated("]", kMaxTomlNestedValues + 1) + "}",
     "",
     "无法转换为 TOML: $.a" + repeated("[0]", kMaxTomlNestedValues) +
         " 的数组与内联表嵌套超过 256 层"},
    {repeated("{\"a\": ", kMaxTomlKeyLevels + 1) + "{}" + repeated("}", kMaxTomlKeyLevels + 1), "",
     "无法转换为 TOML: $" + repeated(".a", kMaxTomlKeyLevels + 1) + " 处的表嵌套超过 1000 层"},
};

class JsonToToml : public testing::TestWithParam<Case> {};

// Runs with dates off, so the row with date-like strings expects them in quotes.
TEST_P(JsonToToml, GivesTheTomlOrTheMessage) { expectCase(GetParam(), tomlOf(GetParam().input)); }

INSTANTIATE_TEST_SUITE_P(Cases, JsonToToml, testing::ValuesIn(kJsonCases));

// Strings in the shape of a date or time become one only when asked, and only when TOML reads
// them as such.
const std::vector<Case> kDateCases = {
    {R"({"a": "1979-05-27T07:32:00Z", "b": "1979-05-27 07:32:00.5-08:00", "c": "1979-05-27t07:32:00",
         "d": "1979-05-27", "e": "07:32:00.999999", "f": "2024-02-29"})",
     "a = 1979-05-27T07:32:00Z\nb = 1979-05-27 07:32:00.5-08:00\nc = 1979-05-27t07:32:00\n"
     "d = 1979-05-27\ne = 07:32:00.999999\nf = 2024-02-29\n"},
    {R"({"a": "1979-02-30", "b": "07:32", "c": "1979-05-27T07:32:00+25:00", "d": "1979-05-27 ",
         "e": "07:32:00Z", "f": "1979-05-27T07:32:00.", "g": "1979-05-27 # c"})",
     "a = \"1979-02-30\"\nb = \"07:32\"\nc = \"1979-05-27T07:32:00+25:00\"\nd = \"1979-05-27 \"\n"
     "e = \"07:32:00Z\"\nf = \"1979-05-27T07:32:00.\"\ng = \"1979-05-27 # c\"\n"},
};

class DatesOnRequest : public testing::TestWithParam<Case> {};

// The same helper with dates on, which is the one difference from the JsonToToml test.
TEST_P(DatesOnRequest, BecomeTomlDates) { expectCase(GetParam(), tomlOf(GetParam().input, true)); }

// The second row holds near misses that must stay quoted, such as February 30, a time without
// seconds, a local time with "Z", and a date followed by a space or a comment.
INSTANTIATE_TEST_SUITE_P(Cases, DatesOnRequest, testing::ValuesIn(kDateCases));

// The value as compact JSON with each object's keys sorted: TOML puts tables after plain keys,
// so a trip through it may change the order of keys but nothing else.
std::string sortedText(json::Value value) {
  // Array elements keep their order, since order is part of an array's value; objects inside them
  // are still sorted by the recursion.
  if (value.kind() == json::Kind::kArray) {
    std::string text = "[";
    // The comma after the last element makes this invalid JSON, which does no harm: the text is
    // only compared with other text from this function.
    for (const json::Value element : value.elements()) text += sortedText(element) + ",";
    return text + "]";
  }
  if (value.kind() != json::Kind::kObject) return json::toText(value, json::Layout::kCompact);
  std::vector<std::string> members;
  for (const json::Member member : value.members()) {
    // Each entry starts with its quoted key, so sorting the finished entries sorts by key. The
    // values are already in sorted form by then.
    members.push_back(json::quote(member.key.string()) + ":" + sortedText(member.value));
  }
  std::sort(members.begin(), members.end());
  std::string text = "{";
  for (const std::string& member : members) text += member + ",";
  return text + "}";
}

std::string sortedText(std::string_view json) {
  // The document is a temporary, but the result is an independent string, so nothing refers to it
  // after the return.
  return sortedText(json::parse(json).document.root());
}

// What TOML gives as JSON comes back the same through TOML, dates and times included.
TEST(JsonToml, TomlGoesThereAndBackUnchanged) {
  for (const Case& c : kTomlCases) {
    const Expected<std::string> json = jsonOf(c.input);
    // Rows that expect a message have nothing to send back; TomlToJson checks them.
    if (!json) continue;
    // Dates are on because the first step turned TOML dates into strings, and writing them as
    // dates again sends them through the date reader once more.
    const Expected<std::string> toml = tomlOf(*json, true);
    // Ends the whole test, not just this row, so the text printed has to identify the input.
    ASSERT_TRUE(toml) << messageOf(toml).value_or("") << " for " << quoted(c.input);
    const Expected<std::string> again = jsonOf(*toml);
    ASSERT_TRUE(again) << messageOf(again).value_or("") << " for " << quoted(*toml);
    EXPECT_EQ(sortedText(*again), sortedText(*json)) << quoted(*toml);
  }
}

TEST(JsonToml, JsonGoesThereAndBackUnchanged) {
  for (const Case& c : kJsonCases) {
    const Expected<std::string> toml = tomlOf(c.input);
    // Refused rows are skipped, and so is {}: its TOML is empty, which tomlToJson rejects as
    // missing input.
    if (!toml || toml->empty()) continue;
    const Expected<std::string> json = jsonOf(*toml);
    ASSERT_TRUE(json) << messageOf(json).value_or("") << " for " << quoted(*toml);
    // Compared with the row's own input and not with its expected TOML, so an error made alike in
    // the writer and the table still shows.
    EXPECT_EQ(sortedText(*json), sortedText(c.input)) << quoted(*toml);
  }
}

// Python's tomllib reads each file as the same document as the JSON made of it.
class AgreesWithTomllib : public testing::TestWithParam<const char*> {};

TEST_P(AgreesWithTomllib, OnTheFile) {
  // QUILLBARN_SOURCE_DIR has to be defined by the build as a string; it makes the test independent
  // of the directory it runs in.
  const std::filesystem::path tests =
      std::filesystem::path(QUILLBARN_SOURCE_DIR) / "tools/converters/json_toml/tests";
  const std::string tomlPath = (tests / "fixtures" / GetParam()).string();
  std::stringstream toml;
  // Binary mode hands the converter the file's bytes with line endings unchanged.
  toml << std::ifstream(tomlPath, std::ios::binary).rdbuf();
  const Expected<std::string> json = jsonOf(toml.str());
  ASSERT_TRUE(json) << messageOf(json).value_or("");
  const std::string jsonPath = tempPath(std::string(GetParam()) + ".json");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the script opens it.
  std::ofstream(jsonPath, std::ios::binary) << *json;
  const std::string script = (tests / "tomllib_agrees.py").string();
  const int status =
      std::system(("/usr/bin/python3 " + script + " " + tomlPath + " " + jsonPath).c_str());
  // Removed before the result is judged, so neither a skip nor a failure leaves it behind.
  std::remove(jsonPath.c_str());
  // The exit code is meaningful only after a normal exit, hence the order of the two tests. Code 2
  // stands for a Python without tomllib and skips the test instead of failing it.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no tomllib (Python 3.11)";
  // This is the raw wait status, so a script ended by a signal or a shell that cannot start it
  // fails here as well.
  EXPECT_EQ(status, 0);
}

// Each name is looked up in the fixtures directory and also names the temporary JSON file, so the
// three rows do not share one.
INSTANTIATE_TEST_SUITE_P(Files, AgreesWithTomllib,
                         testing::Values("Cargo.toml", "pyproject.toml", "values.toml"));

}  // namespace
}  // namespace quillbarn
