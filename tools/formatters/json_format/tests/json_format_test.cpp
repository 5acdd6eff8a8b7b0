#include "tools/formatters/json_format/json_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tools/formatters/testing/formatter_case.h"

namespace quillbarn {
namespace {

enum class Operation { kFormat, kMinify };

struct Case {
  Operation operation;
  std::string input;
  std::string result;   // the text shown, when it succeeds
  std::string message;  // the error line, when it fails
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << (c.operation == Operation::kFormat ? "format " : "minify ") << c.input;
}

class JsonFormat : public testing::TestWithParam<Case> {};

TEST_P(JsonFormat, ShowsTheResultOrTheMessage) {
  const Case& c = GetParam();
  expectCase(c.operation == Operation::kFormat ? formatJson : minifyJson,
             {c.input, c.result, c.message});
}

constexpr Operation kFormat = Operation::kFormat;
constexpr Operation kMinify = Operation::kMinify;

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFormat,
    testing::ValuesIn(std::vector<Case>{
        // The placeholder: four lines.
        {kFormat, R"({"name": "匠匣", "version": "0.1.0"})",
         "{\n  \"name\": \"匠匣\",\n  \"version\": \"0.1.0\"\n}", ""},
        {kFormat, R"({"b":1,"2":2,"a":3,"1":4})",
         "{\n  \"1\": 4,\n  \"2\": 2,\n  \"b\": 1,\n  \"a\": 3\n}", ""},
        {kFormat, R"({"a":1,"a":2})", "{\n  \"a\": 2\n}", ""},
        // Numbers exactly as typed: rounding to a double would corrupt 64-bit identifiers.
        {kFormat, "[1.0, 1e2, -0, 1e400]", "[\n  1.0,\n  1e2,\n  -0,\n  1e400\n]", ""},
        {kMinify, "12345678901234567890", "12345678901234567890", ""},
        {kFormat, R"(["\u0041", "\/"])", "[\n  \"A\",\n  \"/\"\n]", ""},
        {kFormat, "true", "true", ""},
        {kFormat, "42", "42", ""},
        {kFormat, R"("text")", R"("text")", ""},
        {kFormat, R"({"a":{}})", "{\n  \"a\": {}\n}", ""},
        {kMinify, "{ \"a\" : [ 1 , 2 ] }", R"({"a":[1,2]})", ""},
        // Lone surrogates from the page come back as escapes.
        {kMinify, "[\"\xED\xA0\x80\", \"\\uDC00\"]", R"(["\ud800","\udc00"])", ""},
        // Trimming uses the whole white-space set, a byte-order mark included.
        {kMinify, "\xEF\xBB\xBF\xE3\x80\x80 [ 1 ]\xC2\xA0\n", "[1]", ""},
        {kFormat, "", "", "请输入 JSON"},
        {kMinify, " \n\t\xE3\x80\x80\xEF\xBB\xBF", "", "请输入 JSON"},
        {kFormat, "[1, 2,]", "", "无效的 JSON 格式: 第 1 行第 6 列：多余的 ','"},
        {kMinify, "{\"a\": 1 // note\n}", "", "无效的 JSON 格式: 第 1 行第 9 列：JSON 不支持注释"},
        // Positions count in the text as typed, before trimming.
        {kFormat, "\n\n  {\"a\" 1}", "", "无效的 JSON 格式: 第 3 行第 8 列：缺少 ':'"},
        {kFormat, "[1]\xC2\xA0[2]", "",
         "无效的 JSON 格式: 第 1 行第 4 列：JSON 值之后还有多余的内容"},
        {kFormat, "{\"a\": NaN}", "", "无效的 JSON 格式: 第 1 行第 7 列：应为 JSON 值"},
    }));

TEST(JsonFormatLimits, DeepNestingFormatsOrGivesTheMessage) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  StringSink minified;
  ASSERT_TRUE(minifyJson(deep, minified));
  EXPECT_EQ(minified.text, deep);

  const std::string tooDeep = std::string(200000, '[') + std::string(200000, ']');
  StringSink out;
  const std::optional<std::string> message = messageOf(formatJson(tooDeep, out));
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "无效的 JSON 格式: 第 1 行第 100001 列：嵌套超过 100000 层");
}

TEST(JsonFormatLimits, RefusesAnIndentationBombBeforeWritingAnything) {
  // 60,000 levels are readable, and minify fine, but indented they would take 7 GB.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  StringSink formatted;
  const std::optional<std::string> message = messageOf(formatJson(deep, formatted));
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "格式化结果过大（超过 1 GiB）");
  EXPECT_EQ(formatted.text, "");
  StringSink minified;
  EXPECT_TRUE(minifyJson(deep, minified));
}

}  // namespace
}  // namespace quillbarn
