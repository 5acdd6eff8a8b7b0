#include <gtest/gtest.h>

#include <string>

#include "core/json/json.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/converters/json_yaml/yaml_writer.h"

namespace quillbarn {
namespace {

struct Conversion {
  std::string input;
  std::string output;  // the text written, or the message shown
  bool ok = true;
};

std::ostream& operator<<(std::ostream& out, const Conversion& c) { return out << c.input; }

Conversion toYaml(const std::string& input) {
  StringSink sink;
  if (Expected<> done = jsonToYaml(input, sink); !done) return {input, done.error().message, false};
  return {input, sink.text, true};
}

class JsonToYamlTest : public testing::TestWithParam<Conversion> {};

TEST_P(JsonToYamlTest, WritesTheExpectedText) {
  const Conversion& c = GetParam();
  const Conversion got = toYaml(c.input);
  EXPECT_EQ(got.ok, c.ok);
  EXPECT_EQ(got.output, c.output);
}

const Conversion kLayout[] = {
    {R"({"name": "匠匣", "version": "0.1.0"})", "name: 匠匣\nversion: 0.1.0\n"},
    {R"({"a": {"b": [1, "x"]}})", "a:\n  b:\n    - 1\n    - x\n"},
    {R"([{"a": 1, "b": 2}, 3])", "- a: 1\n  b: 2\n\n- 3\n"},
    {R"([[1, 2], [3]])", "- - 1\n  - 2\n\n- - 3\n\n"},
    {R"([[[1]]])", "- - - 1\n\n\n"},
    {R"([{"a": {"b": [{"c": 1}]}}])", "- a:\n    b:\n      - c: 1\n\n\n"},
    {R"({"b": 1, "2": 2, "a": 3, "1": 4})", "'1': 4\n'2': 2\nb: 1\na: 3\n"},
    {R"({"a": 1, "b": 2, "a": 3})", "a: 3\nb: 2\n"},
    // Empty containers are written in flow form so that they read back as themselves.
    {R"({"e": {}, "f": []})", "e: {}\nf: []\n"},
    {R"([{}, []])", "- {}\n- []\n"},
    {"{}", "{}\n"},
    {"[]", "[]\n"},
    // A scalar at the top stands alone.
    {"42", "42\n"},
    {R"("a: b")", "'a: b'\n"},
    {"null", "null\n"},
    {"true", "true\n"},
    // Numbers exactly as typed.
    {"[12345678901234567890, 1e400, -0, 1.50, 1E+2, 0.000001]",
     "- 12345678901234567890\n- 1e400\n- -0\n- 1.50\n- 1E+2\n- 0.000001\n"},
    // White space around the JSON text is not part of it.
    {"\xE3\x80\x80 \n {\"a\": 1}\t\n", "a: 1\n"},
};
INSTANTIATE_TEST_SUITE_P(Layout, JsonToYamlTest, testing::ValuesIn(kLayout));

const Conversion kStrings[] = {
    // Quoted as before: single quotes, "'" doubled.
    {R"([""])", "- ''\n"},
    {R"(["true", "false", "null"])", "- 'true'\n- 'false'\n- 'null'\n"},
    {R"(["42", " 12 ", "  ", "0x1F", "Infinity", "-.5", "5."])",
     "- '42'\n- ' 12 '\n- '  '\n- '0x1F'\n- 'Infinity'\n- '-.5'\n- '5.'\n"},
    {R"(["a: b", "#1", "it's", "say \"hi\""])", "- 'a: b'\n- '#1'\n- 'it''s'\n- 'say \"hi\"'\n"},
    // Bare where every YAML reader reads them back unchanged.
    {R"(["a:b", "-x", "0.1.0", "1 2", "x - y", "a,b", "[x", "匠匣"])",
     "- a:b\n- -x\n- 0.1.0\n- 1 2\n- x - y\n- a,b\n- '[x'\n- 匠匣\n"},
    // Quoted now, as YAML would otherwise read something else.
    {R"(["~", " pad ", "- x", "-", "a:", "True", "NULL", ".inf", "-.Inf", ".NaN", "<<"])",
     "- '~'\n- ' pad '\n- '- x'\n- '-'\n- 'a:'\n- 'True'\n- 'NULL'\n- '.inf'\n- '-.Inf'\n"
     "- '.NaN'\n- '<<'\n"},
    {R"(["[a]", "{a}", "&a", "*a", "!a", "|", ">", "%a", "@a", "`a", "?a", ":a", ",a"])",
     "- '[a]'\n- '{a}'\n- '&a'\n- '*a'\n- '!a'\n- '|'\n- '>'\n- '%a'\n- '@a'\n- '`a'\n- '?a'\n"
     "- ':a'\n- ',a'\n"},
    {R"(["---", "--- x", "...", "... x", "-- x"])",
     "- '---'\n- '--- x'\n- '...'\n- '... x'\n- -- x\n"},
    {"[\"\xC2\xA0\", \"\xE3\x80\x80"
     "1\"]",
     "- '\xC2\xA0'\n- '\xE3\x80\x80"
     "1'\n"},
    // Line breaks and control characters: double quotes with escapes.
    {R"(["a\nb", "tab\there", "\r", "\u0000\u0007\b\u000b\f\u001b\u0001\u007f"])",
     "- \"a\\nb\"\n- \"tab\\there\"\n- \"\\r\"\n- \"\\0\\a\\b\\v\\f\\e\\x01\\x7f\"\n"},
    {R"(["\u0085\u0080\u2028\u2029\ufeff\uffff", "it's\n\"q\" \\"])",
     "- \"\\N\\x80\\L\\P\\ufeff\\uffff\"\n- \"it's\\n\\\"q\\\" \\\\\"\n"},
    // Keys follow the same rules.
    {R"({"a: b": 1, "#k": 2, "": 3, "true": 4, "01": 5, "-1": 6, "x\ny": 7, " k": 8, "no": 9})",
     "'a: b': 1\n'#k': 2\n'': 3\n'true': 4\n'01': 5\n'-1': 6\n\"x\\ny\": 7\n' k': 8\n'no': 9\n"},
};
INSTANTIATE_TEST_SUITE_P(Strings, JsonToYamlTest, testing::ValuesIn(kStrings));

const Conversion kFailures[] = {
    {"", "请输入要转换的数据", false},
    {" \n\t\xE3\x80\x80", "请输入要转换的数据", false},
    {"{", "输入不是有效的 JSON 格式", false},
    {"{'a': 1}", "输入不是有效的 JSON 格式", false},
    {"[1,]", "输入不是有效的 JSON 格式", false},
    {"name: x", "输入不是有效的 JSON 格式", false},
    // YAML text cannot carry a lone surrogate, raw or escaped: the message says where it is.
    {R"(["\ud800"])",
     "无法转换为 YAML: 第 1 行第 2 列：字符串含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），"
     "YAML 无法表示",
     false},
    {"  {\"a\": 1,\n \"\\udfff\": 1}",
     "无法转换为 YAML: 第 2 行第 2 列：字符串含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），"
     "YAML 无法表示",
     false},
};
INSTANTIATE_TEST_SUITE_P(Failures, JsonToYamlTest, testing::ValuesIn(kFailures));

TEST(JsonToYaml, WritesAKeyTooLongForAnImplicitKeyAsAnExplicitOne) {
  const std::string key(1200, 'k');
  EXPECT_EQ(toYaml("{\"" + key + "\": 1}").output, "? " + key + "\n: 1\n");
  EXPECT_EQ(toYaml("[{\"" + key + "\": {\"a\": []}}]").output,
            "- ? " + key + "\n  :\n    a: []\n\n");
}

TEST(JsonToYaml, SurrogatePairsAreOrdinaryCharacters) {
  EXPECT_EQ(toYaml(R"(["\ud83d\ude00"])").output, "- \xF0\x9F\x98\x80\n");
}

TEST(JsonToYaml, RefusesATextWhoseIndentationWouldPassTheLimit) {
  // 2,000 nested mappings: 10 KB of JSON, but about 4 MB of YAML indentation.
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "{\"a\":";
  deep += "1";
  deep.append(2000, '}');
  const json::ParseResult parsed = json::parse(deep);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(json_yaml::findYamlObstacle(parsed.document.root(), 1 << 20).kind,
            json_yaml::YamlObstacleKind::kTooLarge);
  EXPECT_EQ(json_yaml::findYamlObstacle(parsed.document.root(), 16 << 20).kind,
            json_yaml::YamlObstacleKind::kWritable);
  // 100,000 levels of mappings would take 20 GB.
  std::string deepest;
  for (int i = 0; i < 100000; ++i) deepest += "{\"a\":";
  deepest += "1";
  deepest.append(100000, '}');
  EXPECT_EQ(toYaml(deepest).output, "无法转换为 YAML: 嵌套过深，YAML 的缩进将超过 1073741824 字节");
  // Deeper than the reader goes: valid JSON still, so the message names the limit and where.
  std::string deeper(100001, '[');
  deeper.append(100001, ']');
  EXPECT_EQ(toYaml(deeper).output, "无法转换为 YAML: 第 1 行第 100001 列：嵌套超过 100000 层");
}

TEST(JsonToYaml, WritesTenThousandLevels) {
  std::string deep(10000, '[');
  deep.append(10000, ']');
  const Conversion got = toYaml(deep);
  ASSERT_TRUE(got.ok);
  EXPECT_TRUE(got.output.starts_with("- - - "));
}

}  // namespace
}  // namespace quillbarn
