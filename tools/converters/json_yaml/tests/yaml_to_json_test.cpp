#include <gtest/gtest.h>

#include <string>

#include "core/json/json.h"
#include "tests/support/failure_message.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/converters/json_yaml/yaml_reader.h"

namespace quillbarn {
namespace {

struct Reading {
  std::string yaml;
  std::string json;  // compact JSON of the result, or the message shown
  bool ok = true;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) { return out << r.yaml; }

// The result in compact form, so that tables stay readable; the pretty layout has its own test.
Reading toJson(const std::string& yaml) {
  StringSink sink;
  if (Expected<> done = yamlToJson(yaml, sink); !done) return {yaml, done.error().message, false};
  const json::ParseResult parsed = json::parse(sink.text);
  if (!parsed.ok()) return {yaml, "unreadable JSON: " + sink.text, false};
  return {yaml, json::toText(parsed.document.root(), json::Layout::kCompact), true};
}

class YamlToJsonTest : public testing::TestWithParam<Reading> {};

TEST_P(YamlToJsonTest, ReadsTheExpectedValue) {
  const Reading& r = GetParam();
  const Reading got = toJson(r.yaml);
  EXPECT_EQ(got.ok, r.ok);
  EXPECT_EQ(got.json, r.json);
}

const Reading kStructure[] = {
    {"server:\n  host: alpha\n  port: 8080\n  tags:\n    - web\n    - api\ndebug: false\n",
     R"({"server":{"host":"alpha","port":8080,"tags":["web","api"]},"debug":false})"},
    {"items:\n  - a: 1\n    b: 2\n  - x\n", R"({"items":[{"a":1,"b":2},"x"]})"},
    {"- - 1\n  - 2\n\n- - 3\n\n", "[[1,2],[3]]"},
    {"a: [1, {b: c}, [d]]\ne: {f: g, h: [ ]}\n",
     R"({"a":[1,{"b":"c"},["d"]],"e":{"f":"g","h":[]}})"},
    {"a:\nb: ''\nc: ~\nd: null\n", R"({"a":null,"b":"","c":null,"d":null})"},
    {"- \n- ~\n", "[null,null]"},
    {"# only a comment\n# and another\n", "{}"},
    {"---\n", "null"},
    {"--- 42\n...\n", "42"},
    {"just text\n", R"("just text")"},
    {"- x\n- y\n", R"(["x","y"])"},
    // A document indented as a whole keeps its structure.
    {"\n  a: 1\n  b:\n    - 2\n", R"({"a":1,"b":[2]})"},
    // Comments, and every kind of scalar.
    {"c: value # note\nd: 'x # y'\n", R"({"c":"value","d":"x # y"})"},
    {"s: 'it''s'\nd: \"x''y\\t\\u00e9\\n\"\n", R"({"s":"it's","d":"x''y\té\n"})"},
    {"f: |\n  line 1\n  line 2\ng: >-\n  folded\n  text\n",
     R"({"f":"line 1\nline 2\n","g":"folded text"})"},
    {"q: \"multi\n  line\"\n", R"({"q":"multi line"})"},
    // Key order: integer keys first, then first appearance; the last value wins.
    {"a: 1\nb: 2\na: 3\n", R"({"a":3,"b":2})"},
    {"b: 1\n10: x\n2: y\n", R"({"2":"y","10":"x","b":1})"},
    // Keys are their text, whatever they would mean as values.
    {"1: a\ntrue: b\n~: c\n0x1F: d\n'k': e\nname : f\n",
     R"({"1":"a","true":"b","~":"c","0x1F":"d","k":"e","name":"f"})"},
    // Anchors and aliases, also as keys and inside anchored nodes.
    {"base: &b {x: 1, y: [2]}\ncopy: *b\n", R"({"base":{"x":1,"y":[2]},"copy":{"x":1,"y":[2]}})"},
    {"k: &k name\n*k : v\n", R"({"k":"name","name":"v"})"},
    {"a: &a [1]\nb: &b [*a, *a]\nc: [*b, *a]\n", R"({"a":[1],"b":[[1],[1]],"c":[[[1],[1]],[1]]})"},
    {"a: &x 1\nb: &x 2\nc: *x\n", R"({"a":1,"b":2,"c":2})"},
    // Merge keys, as Compose files and CI pipelines use them: explicit keys win wherever they
    // stand, earlier sources win over later ones; a quoted "<<" is an ordinary key.
    {"base: &b {x: 1}\nitem:\n  <<: *b\n", R"({"base":{"x":1},"item":{"x":1}})"},
    {"x-a: &a {image: app:1, restart: always}\nx-b: &b {restart: never, ports: [80]}\n"
     "web:\n  ports: [443]\n  <<: [*a, *b]\n  image: app:2\n",
     R"({"x-a":{"image":"app:1","restart":"always"},"x-b":{"restart":"never","ports":[80]},)"
     R"("web":{"ports":[443],"restart":"always","image":"app:2"}})"},
    {".job: &job\n  stage: test\n  <<: &img {image: node}\nlint:\n  <<: *job\n  script: [x]\n",
     R"({".job":{"stage":"test","image":"node"},"lint":{"stage":"test","image":"node","script":["x"]}})"},
    {"a: {<<: {x: 1, y: 2}, y: 3}\nb: {\"<<\": {x: 1}}\nc: {'<<': 1}\n",
     R"({"a":{"x":1,"y":3},"b":{"<<":{"x":1}},"c":{"<<":1}})"},
    {"a: 1\r\nb:\r\n  - 2\r\n", R"({"a":1,"b":[2]})"},
};
INSTANTIATE_TEST_SUITE_P(Structure, YamlToJsonTest, testing::ValuesIn(kStructure));

const Reading kScalars[] = {
    {"[null, ~, true, false, True, FALSE, yes, on]",
     R"([null,null,true,false,"True","FALSE","yes","on"])"},
    {"[-5.5e1, 1e400, 12345678901234567890, -0, 1.50]",
     "[-5.5e1,1e400,12345678901234567890,-0,1.50]"},
    {"[0x1F, 0o17, 0b11, .5, +5, 5., -.5, 007, 0xFFFFFFFFFFFFFFFFFF]",
     "[31,15,3,0.5,5,5,-0.5,7,4722366482869645213695]"},
    {"[Infinity, -Infinity, NaN, .inf, 1_000, 0.1.0, -0x10]",
     R"([null,null,"NaN",".inf","1_000","0.1.0","-0x10"])"},
    // Runs of "''" and folded lines in single quotes, which the parser alone gets wrong.
    {"['a''''b', '''''a', '''''', 'a '''' b', 'it''s', 'd--]t''''s'' d:line2']",
     R"(["a''b","''a","''","a '' b","it's","d--]t''s' d:line2"])"},
    {"a: 'x  \n  y''\n\n   z  '\nb: ' lead\t\n\n\n  x\n  '\nc: 'x\r\n  y'\n",
     R"({"a":"x y'\nz  ","b":" lead\n\nx ","c":"x y"})"},
    {R"(["a\\\
  1", "x \

  y", "\t\x41\u00e9\U0001F600\uD83D\uDE00\N\_\L\P\/\ \0\e"])",
     "[\"a\\\\1\",\"x \\ny\",\"\\tAé😀😀\u0085\u00a0\u2028\u2029/ \\u0000\\u001b\"]"},
    // Block scalars: folding, more indented lines, chomping, a header with a comment.
    {"a: >-\n  é\n\n   a a\n\n  x\nb: >\n\n  p\n  q\n\n  r\n   s\n  t\n",
     R"({"a":"é\n\n a a\n\nx","b":"\np q\nr\n s\nt\n"})"},
    {"a: |+ # | or >\r\n  x\r\n\r\n\r\nb: |-\n  y\n\n  \tz\n\nc: >\n\n",
     R"({"a":"x\n\n\n","b":"y\n\n\tz","c":""})"},
    // Kept breaks end where less indented comment lines begin (YAML's example 8.5).
    {"keep: |+\n  # text\n\n # Trail\n  # comments.\n", R"({"keep":"# text\n\n"})"},
    {"steps:\n  - run: |+\n      make\n\n    # deploy\n  - run: >+\n      x\n\n   # end\n",
     R"({"steps":[{"run":"make\n\n"},{"run":"x\n\n"}]})"},
    // Quoted and explicitly tagged strings are never resolved.
    {"['42', \"true\", !!str 7, ! 8, !!int 9, '', \"\"]", R"(["42","true","7","8",9,"",""])"},
    {"\xE3\x80\x80"
     "12: [\xE3\x80\x80"
     "12, \xC2\xA0]",
     "{\"\xE3\x80\x80"
     "12\":[12,\"\xC2\xA0\"]}"},
    {"a: 匠匣 😀\n", R"({"a":"匠匣 😀"})"},
};
INSTANTIATE_TEST_SUITE_P(Scalars, YamlToJsonTest, testing::ValuesIn(kScalars));

// Texts that a YAML 1.1 reader gets wrong or refuses, read as YAML 1.2 says.
const Reading kYaml12[] = {
    {"key: &an:chor value\n", R"({"key":"value"})"},
    {"- &😁 x\n- *😁\n", R"(["x","x"])"},
    {"{ ?foo: bar }", R"({"?foo":"bar"})"},
    {"[?x]", R"(["?x"])"},
    {"{x: :x}", R"({"x":":x"})"},
    {"[:x]", R"([":x"])"},
    {"- |+\n   ", R"(["\n"])"},
    {"--- >\nline1\nline2\n", R"("line1 line2\n")"},
    {"- foo:\t bar\n- - baz\n  -\tbaz\n", R"([{"foo":"bar"},["baz","baz"]])"},
    {"{\tfoo: bar,\tx: [\t1]}", R"({"foo":"bar","x":[1]})"},
    {"{\"foo\"\n: bar}", R"({"foo":"bar"})"},
    {"- { \"multi\n  line\": value}", R"([{"multi line":"value"}])"},
    {"%FOO  bar baz # ignored\n--- \"foo\"\n", R"("foo")"},
    {": a\n", R"({"":"a"})"},
    // Quoted text may hold every character that is not a C0 control, as JSON strings may.
    {"a: \"x\x7F\xC2\x80\xEF\xBF\xBFy\"\n", "{\"a\":\"x\x7F\xC2\x80\xEF\xBF\xBFy\"}"},
    // U+0085, U+2028 and U+2029 are no line breaks in YAML 1.2: they stay in the text, and
    // positions do not count them as breaks.
    {"a: x\u0085y\nb: 'x\u2028y'\n", "{\"a\":\"x\u0085y\",\"b\":\"x\u2028y\"}"},
    {"a: 1\n\u2029b: \"\\uD800\"\n",
     "输入不是有效的 YAML 格式: 第 2 行第 6 列：双引号字符串中的 Unicode 转义无效", false},
    // Accepted by YAML 1.1 readers, though no YAML.
    {"key: \"value\"# comment", "输入不是有效的 YAML 格式: 第 1 行第 13 列：注释的 # 之前需要空白",
     false},
    {"[-]",
     "输入不是有效的 YAML 格式: 第 1 行第 2 列：流式集合中不加引号的值不能以 - 后接 ,[]{} 开始",
     false},
    {"[ a, b, c,#invalid\n]",
     "输入不是有效的 YAML 格式: 第 1 行第 11 列：逗号与注释的 # 之间需要空白", false},
    {"block: ># comment\n  scalar\n",
     "输入不是有效的 YAML 格式: 第 1 行第 9 列：注释的 # 之前需要空白", false},
};
INSTANTIATE_TEST_SUITE_P(Yaml12, YamlToJsonTest, testing::ValuesIn(kYaml12));

const Reading kFailures[] = {
    {"", "请输入要转换的数据", false},
    {" \n \t\xE3\x80\x80", "请输入要转换的数据", false},
    {"a: [1, 2\n", "输入不是有效的 YAML 格式: 第 2 行第 1 列：流式序列缺少右方括号 ]", false},
    {"a: 1\n- b\n",
     "输入不是有效的 YAML 格式: 第 2 行第 1 列：这里应为映射的键（缩进不对，或缺少 \"键: \"）",
     false},
    {"a:\n  x: 1\n  - b\n",
     "输入不是有效的 YAML 格式: 第 3 行第 3 列：这里应为映射的键（缩进不对，或缺少 \"键: \"）",
     false},
    {"x:\n    y: 1\n  z: 2\n", "输入不是有效的 YAML 格式: 第 3 行第 3 列：映射的缩进不对", false},
    {"a: {}\nb: []\n- \n",
     "输入不是有效的 YAML 格式: 第 3 行第 1 列：这里应为映射的键（缩进不对，或缺少 \"键: \"）",
     false},
    {"a: 1\n---\nb: 2\n",
     "输入不是有效的 YAML 格式: 第 2 行第 1 列：只能有一个 YAML 文档，这里开始了第二个", false},
    {"a: *nothing\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：未定义的别名 \"nothing\"", false},
    {"a: &a [*a]\n", "输入不是有效的 YAML 格式: 第 1 行第 8 列：未定义的别名 \"a\"", false},
    {"a: &a [1]\nb:\n  <<: *a\n",
     "输入不是有效的 YAML 格式: 第 3 行第 7 列：合并键 << 的值只能是映射，或由映射组成的序列",
     false},
    {"a:\n  <<: [{x: 1}, 2]\n",
     "输入不是有效的 YAML 格式: 第 2 行第 16 列：合并键 << 的值只能是映射，或由映射组成的序列",
     false},
    {"? [a, b]\n: c\n",
     "输入不是有效的 YAML 格式: 第 1 行第 3 列：JSON 的键只能是标量，不能是映射或序列", false},
    {"😀: \"\\uD800\"\n",
     "输入不是有效的 YAML 格式: 第 1 行第 6 列：双引号字符串中的 Unicode 转义无效", false},
    // The parser itself would take raw control characters and bytes that are not UTF-8.
    {"a: \x01\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：YAML 不允许出现控制字符 U+0001",
     false},
    {"a: \"x\x1F\"\n", "输入不是有效的 YAML 格式: 第 1 行第 6 列：YAML 不允许出现控制字符 U+001F",
     false},
    {"a: \xFF\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：不是有效的 UTF-8 编码", false},
    {"😀: x\xE2\x82\n", "输入不是有效的 YAML 格式: 第 1 行第 6 列：不是有效的 UTF-8 编码", false},
    {"a: \xC0\x80\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：不是有效的 UTF-8 编码", false},
    {"a: \xED\xA0\x80\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：不是有效的 UTF-8 编码", false},
    {"a: \xF4\x90\x80\x80\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：不是有效的 UTF-8 编码",
     false},
    {"a: x\xE5\x8C", "输入不是有效的 YAML 格式: 第 1 行第 5 列：不是有效的 UTF-8 编码", false},
    {"a: \"0123456789abcdef匠0123456789abcdef\x7F\\\x01\"\n",
     "输入不是有效的 YAML 格式: 第 1 行第 40 列：YAML 不允许出现控制字符 U+0001", false},
    {"0123456789:\tx\x1B\n",
     "输入不是有效的 YAML 格式: 第 1 行第 14 列：YAML 不允许出现控制字符 U+001B", false},
    {"a: \"x\n", "输入不是有效的 YAML 格式: 第 1 行第 5 列：双引号字符串缺少结尾的引号", false},
    {"a: b\n\tc: 1", "输入不是有效的 YAML 格式: 第 1 行第 4 列：不加引号的键不能跨行", false},
    // Other common faults in Chinese; what is not known stays in the parser's words.
    {"a: {x: 1\n", "输入不是有效的 YAML 格式: 第 2 行第 1 列：流式映射中缺少逗号", false},
    {"a:\n\t- b\n", "输入不是有效的 YAML 格式: 第 2 行第 1 列：不能用制表符缩进", false},
    {"a: b: c\n", "输入不是有效的 YAML 格式: 第 1 行第 5 列：同一行中不能再开始一个块映射", false},
    {"{a: 1}}", "输入不是有效的 YAML 格式: 第 1 行第 7 列：多了一个右花括号 }", false},
    {"a: @x\n", "输入不是有效的 YAML 格式: 第 1 行第 4 列：不加引号的值不能以 @ 开始", false},
    {"a: \"\\q\"", "输入不是有效的 YAML 格式: 第 1 行第 5 列：双引号字符串中有无效的转义 \\q",
     false},
    {"a: !<tag\n", "输入不是有效的 YAML 格式: 第 1 行第 9 列：标签缺少结尾的 >", false},
    {"%YAML 1.2\n%YAML 1.2\n---\na\n",
     "输入不是有效的 YAML 格式: 第 2 行第 7 列：duplicate version directive", false},
};
INSTANTIATE_TEST_SUITE_P(Failures, YamlToJsonTest, testing::ValuesIn(kFailures));

TEST(YamlToJson, WritesPrettyJson) {
  StringSink sink;
  ASSERT_TRUE(yamlToJson("a:\n  - 1\n  - {}\nb: []\nc: \"\\u0001/é\"\n", sink));
  EXPECT_EQ(sink.text,
            "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": [],\n  \"c\": \"\\u0001/é\"\n}");
}

TEST(YamlToJson, StopsAliasesThatExpandWithoutBound) {
  std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int level = 1; level < 10; ++level) {
    const std::string name = std::to_string(level);
    const std::string previous = std::to_string(level - 1);
    yaml.append("a").append(name).append(": &a").append(name).append(" [");
    for (int i = 0; i < 10; ++i) yaml.append(i ? ", *a" : "*a").append(previous);
    yaml += "]\n";
  }
  const Reading got = toJson(yaml);
  EXPECT_FALSE(got.ok);
  EXPECT_TRUE(got.json.starts_with("输入不是有效的 YAML 格式: 第 ")) << got.json;
  EXPECT_NE(got.json.find("别名展开的内容超过上限"), std::string::npos) << got.json;
}

TEST(YamlToJson, RefusesAResultWhoseIndentationWouldExplode) {
  // 100,000 nested sequences: 200 KB of JSON (read as YAML), 20 GB of indented JSON.
  const std::size_t limit = json::ParseOptions{}.maxDepth;
  const Reading got = toJson(std::string(limit, '[') + std::string(limit, ']'));
  EXPECT_EQ(got.json, "输入不是有效的 YAML 格式: 转换结果将超过 1073741824 字节");
}

TEST(YamlToJson, StopsDeepFlowNesting) {
  // Not JSON (a plain scalar inside), so read as YAML, where flow nesting has its own bound.
  const Reading got = toJson(std::string(1001, '[') + "a" + std::string(1001, ']'));
  EXPECT_EQ(got.json, "输入不是有效的 YAML 格式: 第 1 行第 1001 列：流式集合嵌套超过 1000 层");
  EXPECT_TRUE(toJson(std::string(1000, '[') + "a" + std::string(1000, ']')).ok);
  // Refused where the depth passes the bound, before the parser reads ahead to the rest of the
  // line (which it would have refused for a later fault).
  EXPECT_EQ(toJson(std::string(1001, '[') + "@x").json,
            "输入不是有效的 YAML 格式: 第 1 行第 1001 列：流式集合嵌套超过 1000 层");
  EXPECT_EQ(toJson(std::string(1001, '{') + "@x").json,
            "输入不是有效的 YAML 格式: 第 1 行第 2 列：JSON 的键只能是标量，不能是映射或序列");
  // Brackets that only look deep do not stop a valid document.
  EXPECT_EQ(toJson("a: |\n  " + std::string(1001, '[') + "\nb: [1]").json,
            R"({"a":")" + std::string(1001, '[') + R"(\n","b":[1]})");
}

TEST(YamlReader, ReadsBlockNestingUpToTheJsonReadersDepth) {
  const std::size_t limit = json::ParseOptions{}.maxDepth;
  std::string items;
  for (std::size_t level = 0; level < limit; ++level) items += "- ";
  EXPECT_TRUE(json_yaml::readYaml(items + "x").has_value());
  EXPECT_EQ(messageOf(json_yaml::readYaml(items + "- x")),
            "第 1 行第 " + std::to_string(2 * limit + 1) + " 列：嵌套超过 " +
                std::to_string(limit) + " 层");
}

TEST(YamlToJson, ReadsDeepIndentedMappings) {
  std::string yaml;
  std::string expected;
  for (int level = 0; level < 3000; ++level) {
    yaml += std::string(2 * level, ' ') + "a:\n";
    expected += R"({"a":)";
  }
  expected += "null" + std::string(3000, '}');
  EXPECT_EQ(toJson(yaml).json, expected);
}

}  // namespace
}  // namespace quillbarn
