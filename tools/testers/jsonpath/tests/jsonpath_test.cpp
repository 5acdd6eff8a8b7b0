/*
 * Checks JSONPath queries from the typed text to the written output or message. Three tables of
 * cases run through one parameterised test, which hands queryJsonPath and the case to
 * expectQueryCase: results on a small store document, the treatment of values and functions, and
 * error messages. The limit tests then go below that entry point to parseQuery and select, where
 * small limits can be set, and back through it for the limit on output size. The last test calls
 * the same query as a named command with JSON parameters.
 */
#include "tools/testers/jsonpath/jsonpath.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/command.h"
#include "core/json/json.h"
#include "tools/testers/jsonpath/evaluate.h"
#include "tools/testers/jsonpath/query.h"
#include "tools/testers/testing/query_case.h"

namespace quillbarn {
namespace {

// Small enough that each expected output can be written out in full. Both books have only a title,
// so "$..price" finds nothing.
constexpr std::string_view kStore = R"({"store":{"book":[{"title":"Book 1"},{"title":"Book 2"}]}})";

// Empty on purpose: it only ties the parameter type to the test, and the tables below supply the
// cases.
class QueryJsonPath : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryJsonPath, WritesTheResultOrReturnsTheMessage) {
  expectQueryCase(queryJsonPath, GetParam());
}

// Each case gives the document, the expression and the expected output. Finding nothing is a
// successful result with its own text, not an error, so those cases have no fourth field.
INSTANTIATE_TEST_SUITE_P(
    Store, QueryJsonPath,
    testing::ValuesIn(std::vector<QueryCase>{
        // A wildcard, a descendant or a filter gives a list; a singular query the value itself.
        {std::string(kStore), "$.store.book[*].title", "[\n  \"Book 1\",\n  \"Book 2\"\n]"},
        {std::string(kStore), "$..title", "[\n  \"Book 1\",\n  \"Book 2\"\n]"},
        {std::string(kStore), "$.store.book[?@.title == 'Book 2'].title", "[\n  \"Book 2\"\n]"},
        {std::string(kStore), "$.store.book[0:1]", "[\n  {\n    \"title\": \"Book 1\"\n  }\n]"},
        {std::string(kStore), "$.store.book[1].title", "\"Book 2\""},
        {std::string(kStore), "$.store.book[-1]", "{\n  \"title\": \"Book 2\"\n}"},
        {std::string(kStore), "$['store']['book'][0]", "{\n  \"title\": \"Book 1\"\n}"},
        {std::string(kStore), "$",
         "{\n  \"store\": {\n    \"book\": [\n      {\n        \"title\": \"Book 1\"\n      },\n"
         "      {\n        \"title\": \"Book 2\"\n      }\n    ]\n  }\n}"},
        // Without "$" the expression reads as if "$." (or "$" before "." and "[") stood first.
        {std::string(kStore), "store.book[1].title", "\"Book 2\""},
        {std::string(kStore), "..title", "[\n  \"Book 1\",\n  \"Book 2\"\n]"},
        {std::string(kStore), "['store'].book[0].title", "\"Book 1\""},
        // Nothing found, singular or not.
        {std::string(kStore), "$.store.book[0].title.x", "无匹配"},
        {std::string(kStore), "$.store.book[2]", "无匹配"},
        {std::string(kStore), "$..price", "无匹配"},
        {std::string(kStore), "$.store.book[?@.title == 'Book 3']", "无匹配"},
    }));

// The case whose document holds the string "无匹配" shows that a found string keeps its quotes and so
// differs from the text for no match. In the comparison of strings, "é" and "😀" sort after "z"
// because their code points are higher.
INSTANTIATE_TEST_SUITE_P(
    Values, QueryJsonPath,
    testing::ValuesIn(std::vector<QueryCase>{
        // Numbers exactly as typed; index-like keys first, as the JSON engine orders them.
        {"[1.0, 1e2, -0, 12345678901234567890, 1e400]", "$[*]",
         "[\n  1.0,\n  1e2,\n  -0,\n  12345678901234567890,\n  1e400\n]"},
        {R"({"b":1,"10":2,"2":3})", "$", "{\n  \"2\": 3,\n  \"10\": 2,\n  \"b\": 1\n}"},
        {R"({"a":null,"b":0,"c":false,"d":""})", "$.a", "null"},
        {R"({"a":null,"b":0,"c":false,"d":""})", "$.d", "\"\""},
        {R"({"a":null,"b":0,"c":false,"d":""})", "$[?@ == 0 || @ == null]", "[\n  null,\n  0\n]"},
        {"42", "$", "42"},
        {"42", "$.a", "无匹配"},
        {R"(["无匹配"])", "$[0]", "\"无匹配\""},
        {"[[], {}]", "$[*]", "[\n  [],\n  {}\n]"},
        {R"(["a\"\\\u0001/é\ud800"])", "$[0]", R"("a\"\\\u0001/é\ud800")"},
        // Comparisons by value: numbers numerically, strings by code point, containers deeply.
        {"[1, 1.0, 10e-1, 2]", "$[?@ == 1]", "[\n  1,\n  1.0,\n  10e-1\n]"},
        {R"(["a", "é", "z", "😀"])", "$[?@ > 'z']", "[\n  \"é\",\n  \"😀\"\n]"},
        {R"([{"a":[1,{"b":2}]}, {"a":[1,{"b":3}]}])", "$[?@.a == $[0].a]",
         "[\n  {\n    \"a\": [\n      1,\n      {\n        \"b\": 2\n      }\n    ]\n  }\n]"},
        // The functions.
        {R"(["ab", "abc", "😀😀"])", "$[?length(@) == 2]", "[\n  \"ab\",\n  \"😀😀\"\n]"},
        {R"([{"a":[1,2]}, {"a":[3]}])", "$[?count(@.a[*]) > 1].a", "[\n  [\n    1,\n    2\n  ]\n]"},
        // \d is no I-Regexp: no string matches it. The JSONPath string needs "\\" for "\".
        {R"(["2024-01-05", "x2024-01-05"])", "$[?match(@, '\\\\d{4}-.*')]", "无匹配"},
        {R"(["2024-01-05", "x2024-01-05"])", "$[?match(@, '[0-9]{4}-.*')]",
         "[\n  \"2024-01-05\"\n]"},
        {R"(["2024-01-05", "x2024-01-05"])", "$[?search(@, '[0-9]{4}-')]",
         "[\n  \"2024-01-05\",\n  \"x2024-01-05\"\n]"},
        {R"([{"a":[5]}, {"a":[5,6]}])", "$[?value(@.a[*]) == 5]",
         "[\n  {\n    \"a\": [\n      5\n    ]\n  }\n]"},
    }));

// Here the output is empty and the fourth field holds the message. With both inputs blank, the
// document is reported first. For "a b", read as "$.a b", the error lies at offset 3; without the
// two added characters that is offset 1, column 2. In "$.😀 x" the emoji counts as two units, which
// puts the blank in column 5.
INSTANTIATE_TEST_SUITE_P(
    Messages, QueryJsonPath,
    testing::ValuesIn(std::vector<QueryCase>{
        {"", "$", "", "请输入 JSON 数据"},
        {" \n\u3000", "", "", "请输入 JSON 数据"},
        {"[]", " \t", "", "请输入 JSONPath 表达式"},
        {"[1,]", "$", "", "JSON 解析失败: 第 1 行第 3 列：多余的 ','"},
        {"\n  {", "$", "", "JSON 解析失败: 第 2 行第 4 列：文本意外结束"},
        {"[]", "$[", "", "JSONPath 表达式无效: 第 3 列：此处应为选择器"},
        {"[]", "$[01]", "", "JSONPath 表达式无效: 第 3 列：整数不能以 0 开头"},
        {"[]", "$[9007199254740992]", "",
         "JSONPath 表达式无效: 第 3 列：整数超出范围（±(2^53-1)）"},
        // Columns count in what was typed: leading blanks, no "$." that was not, UTF-16 units.
        {"[]", "  $.a b", "", "JSONPath 表达式无效: 第 6 列：此处应为表达式结尾"},
        {"[]", "a b", "", "JSONPath 表达式无效: 第 2 列：此处应为表达式结尾"},
        {"[]", "$.😀 x", "", "JSONPath 表达式无效: 第 5 列：此处应为表达式结尾"},
        {"[]", "$.", "", "JSONPath 表达式无效: 第 3 列：此处应为成员名、* 或 ["},
        {"[]", "$[?@.a]]", "", "JSONPath 表达式无效: 第 8 列：此处应为表达式结尾"},
        {"[]", "$['a]", "", "JSONPath 表达式无效: 第 6 列：字符串缺少结尾的引号"},
        {"[]", "$['\\q']", "", "JSONPath 表达式无效: 第 5 列：无效的转义"},
        {"[]", "$[?@.a == 1 == 2]", "", "JSONPath 表达式无效: 第 13 列：缺少 ',' 或 ']'"},
        {"[]", "$[?1]", "", "JSONPath 表达式无效: 第 4 列：字面量必须参与比较"},
        {"[]", "$[?length(@)]", "", "JSONPath 表达式无效: 第 4 列：返回值的函数必须参与比较"},
        {"[]", "$[?@.* == 1]", "", "JSONPath 表达式无效: 第 4 列：参与比较的查询必须是单值查询"},
        {"[]", "$[?match(@, 'a') == true]", "",
         "JSONPath 表达式无效: 第 4 列：参与比较的函数必须返回值"},
        {"[]", "$[?nope(@)]", "", "JSONPath 表达式无效: 第 4 列：未知的函数 nope"},
        {"[]", "$[?count(@, 1) > 0]", "",
         "JSONPath 表达式无效: 第 13 列：函数 count 需要 1 个参数"},
        {"[]", "$[?count(1) > 0]", "",
         "JSONPath 表达式无效: 第 10 列：函数 count 的第 1 个参数必须是查询"},
        {"[]", "$[?length(@.*) > 0]", "",
         "JSONPath 表达式无效: 第 11 列：函数 length 的第 1 "
         "个参数必须是值（字面量、单值查询或返回值的函数）"},
        {"[]",
         [] {
           // Each repetition is three characters and two levels deep, so 32 of them use up the 64
           // levels. The next '[' is refused at offset 1 + 32 * 3 = 97, which is column 98.
           std::string nested = "$";
           for (int i = 0; i < 40; ++i) nested += "[?@";
           return nested;
         }(),
         "", "JSONPath 表达式无效: 第 98 列：嵌套层数过多（超过 64 层）"},
    }));

// The limits that stop a runaway query, shown small.
TEST(JsonPathLimits, StopAQueryThatVisitsOrReturnsTooMuch) {
  const std::string text = "[[1,2,3],[4,5,6]]";
  const json::ParseResult parsed = json::parse(text);
  const auto query = std::get<jsonpath::Query>(jsonpath::parseQuery("$..*"));
  // The query selects the two inner arrays and their six numbers, eight nodes, so maxNodes is met
  // exactly. Together with the failures below, this pins both limits as inclusive: 17 steps pass
  // and 16 do not.
  EXPECT_EQ(jsonpath::select(query, parsed.document.root(), {.maxSteps = 17, .maxNodes = 8}).size(),
            8u);
  // Returns an empty string when nothing is thrown, so a limit that fails to stop the query shows
  // up as a mismatch.
  const auto failure = [&](jsonpath::EvaluationLimits limits) {
    try {
      jsonpath::select(query, parsed.document.root(), limits);
    } catch (const jsonpath::EvaluationFailure& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  // In both calls the other limit is generous, so the message shows which one stopped the query.
  EXPECT_EQ(failure({.maxSteps = 16, .maxNodes = 100}), "查询的计算量过大，已停止");
  EXPECT_EQ(failure({.maxSteps = 100, .maxNodes = 7}), "查询结果过多（超过 7 个节点）");
}

// Every node of a deep document holds all the nodes below it: 100 KB whose "$..*" would write
// gigabytes. The size is known from the nodes alone, so nothing is written or collected first.
TEST(JsonPathLimits, RefuseAResultThatRepeatsADeepDocument) {
  // All arrays but the outermost are selected, and each is written with everything inside it. The
  // brackets alone come to 2 * (1 + ... + 49999) = 2499950000 bytes, well over 1 GiB before any
  // indentation.
  const std::size_t depth = 50000;
  StringSink out;
  const Expected<> result =
      queryJsonPath(std::string(depth, '[') + std::string(depth, ']'), "$..*", out);
  // Stops the test here on an unexpected success, since the next line reads the error.
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message, "JSONPath 查询失败: 结果过大（超过 1 GiB）");
  // An empty sink shows that the refusal came before the first write, not partway through.
  EXPECT_EQ(out.text, "");
  StringSink shallow;
  // The same query on a shallow document succeeds, so it is the size that is refused and not the
  // repetition: the inner "[]" is written twice, once within its parent and once by itself.
  EXPECT_TRUE(queryJsonPath("[[[]]]", "$..*", shallow));
  EXPECT_EQ(shallow.text, "[\n  [\n    []\n  ],\n  []\n]");
}

TEST(JsonPathCommand, TakesTheDocumentAndTheExpression) {
  // The document is passed as a string that contains JSON, and the reply is a JSON string too, so
  // the result 1 comes back in quotes. The expression has no "$", which shows that the command
  // accepts the short form as well.
  EXPECT_EQ(
      invokeCommand("jsonpath_query", R"({"document":"{\"a\":[1]}","expression":"a[0]"})").text,
      "\"1\"");
  // A missing parameter gives a failed reply that names it, unlike an empty expression, which has
  // its own message above.
  const CommandReply missing = invokeCommand("jsonpath_query", R"({"document":"[]"})");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.text, "命令 jsonpath_query 缺少参数 expression");
}

}  // namespace
}  // namespace quillbarn
