/*
 * Checks both conversions against tables of exact expected output, then sends each table row
 * through the opposite direction and back. Separate tests cover text beside child elements, deep
 * nesting and refused input. The conversion helper runs one operation into a string sink and
 * records a test failure if it is refused, so calls can be nested to form round trips. Refusals
 * are compared by their whole message, and the sink must stay empty.
 */
#include "tools/converters/xml_json/xml_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/command.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

using namespace std::string_literals;

// The result is compared byte for byte, so indentation and line breaks are part of what each row
// fixes.
struct Case {
  std::string input;
  std::string result;
};

// GoogleTest finds this overload through the namespace of Case, so it has to stay beside the type;
// a failing row is then shown by its quoted input.
void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.input); }

// EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in a
// function returning a string. After a failure the caller goes on with whatever the sink holds, so
// an outer conversion may report a second failure.
std::string converted(TextOperation operation, const std::string& input) {
  StringSink out;
  const Expected<> done = operation(input, out);
  EXPECT_TRUE(done) << messageOf(done).value_or("") << " for " << quoted(input);
  return out.text;
}

std::string repeated(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// Results of xmltodict on the same inputs (tests/reference.py prints them).
const std::vector<Case> kXmlCases = {
    {"<a/>", "{\n  \"a\": null\n}"},
    {"<a>text</a>", "{\n  \"a\": \"text\"\n}"},
    {"<a x=\"1\" y=\"2\"/>", "{\n  \"a\": {\n    \"@x\": \"1\",\n    \"@y\": \"2\"\n  }\n}"},
    {"<a x=\"1\">t</a>", "{\n  \"a\": {\n    \"@x\": \"1\",\n    \"#text\": \"t\"\n  }\n}"},
    {"<list><i>1</i><i>2</i><j/><i>3</i></list>",
     "{\n  \"list\": {\n    \"i\": [\n      \"1\",\n      \"2\",\n      \"3\"\n    ],\n    \"j\": "
     "null\n  }\n}"},
    {"<n:r xmlns:n=\"urn:n\" xmlns=\"urn:d\"><n:i n:a=\"v\"/><d/><n:i>w</n:i></n:r>",
     "{\n  \"n:r\": {\n    \"@xmlns:n\": \"urn:n\",\n    \"@xmlns\": \"urn:d\",\n    \"n:i\": [\n  "
     "    {\n        \"@n:a\": \"v\"\n      },\n      \"w\"\n    ],\n    \"d\": null\n  }\n}"},
    {"<p>Hello <b>world</b>, again</p>",
     "{\n  \"p\": {\n    \"b\": \"world\",\n    \"#text\": \"Hello , again\"\n  }\n}"},
    {"<a><!-- c --><![CDATA[<x> & y]]><?pi d?></a>", "{\n  \"a\": \"<x> & y\"\n}"},
    {"<a>\n  <b> x </b>\n  <c>\n  </c>\n</a>",
     "{\n  \"a\": {\n    \"b\": \" x \",\n    \"c\": null\n  }\n}"},
    {"<!DOCTYPE a [<!ENTITY e \"E&#38;#38;\">]><a t=\"&e;\">&e;&lt;&#x4E2D;</a>",
     "{\n  \"a\": {\n    \"@t\": \"E&\",\n    \"#text\": \"E&<中\"\n  }\n}"},
    {"<!DOCTYPE a [<!ENTITY e \"<b>x</b>\">]><a>&e;&e;</a>",
     "{\n  \"a\": {\n    \"b\": [\n      \"x\",\n      \"x\"\n    ]\n  }\n}"},
    {"<名 属性=\"值&amp;\">中文 <子/></名>",
     "{\n  \"名\": {\n    \"@属性\": \"值&\",\n    \"子\": null,\n    \"#text\": \"中文 \"\n  "
     "}\n}"},
    {"<?xml version=\"1.0\"?>\n<!-- before -->\n<r><o id=\"1\"><v>a</v></o><o "
     "id=\"2\"><v>b</v><v/></o></r>",
     "{\n  \"r\": {\n    \"o\": [\n      {\n        \"@id\": \"1\",\n        \"v\": \"a\"\n      "
     "},\n      {\n        \"@id\": \"2\",\n        \"v\": [\n          \"b\",\n          null\n   "
     "     ]\n      }\n    ]\n  }\n}"},
};

// The numbers show that their text is copied and not computed: as a double, 1.50 would lose its
// zero and 12345678901234567890 its last digits. Null and "" give the same empty element.
const std::vector<Case> kJsonCases = {
    {"{\"a\": null}", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>"},
    {"{\"a\": \"\"}", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>"},
    {"{\"a\": {\"@x\": 1, \"@y\": true, \"b\": [\"1\", null, {\"@k\": \"v\", \"#text\": \"t\"}], "
     "\"c\": {\"d\": \"e\"}}}",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"1\" y=\"true\">\n  <b>1</b>\n  <b/>\n  <b "
     "k=\"v\">t</b>\n  <c>\n    <d>e</d>\n  </c>\n</a>"},
    {"{\"n:r\": {\"@xmlns:n\": \"urn:n\", \"n:i\": [\"x\", {\"@n:a\": \"1.50\"}]}}",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<n:r xmlns:n=\"urn:n\">\n  <n:i>x</n:i>\n  <n:i "
     "n:a=\"1.50\"/>\n</n:r>"},
    {"{\"a\": {\"#text\": \"<&> '\"}}",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>&lt;&amp;&gt; '</a>"},
    {"{\"中\": {\"文\": [{\"b\": false}, 12345678901234567890]}}",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<中>\n  <文>\n    <b>false</b>\n  </文>\n  "
     "<文>12345678901234567890</文>\n</中>"},
};

// The fixture adds nothing of its own; being a separate type, it ties its tests to the XML table
// alone.
class XmlToJson : public testing::TestWithParam<Case> {};

TEST_P(XmlToJson, FollowsTheConvention) {
  EXPECT_EQ(converted(xmlToJson, GetParam().input), GetParam().result);
}

// Back and forth again, nothing changes: the JSON holds all the XML text the convention keeps.
TEST_P(XmlToJson, ComesBackFromXml) {
  // JSON is compared here because the XML itself may change. <p>Hello <b>world</b>, again</p>
  // comes back as <p><b>world</b>Hello , again</p>, and both give the same JSON.
  const std::string json = converted(xmlToJson, GetParam().input);
  EXPECT_EQ(converted(xmlToJson, converted(jsonToXml, json)), json);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlToJson, testing::ValuesIn(kXmlCases));

class JsonToXml : public testing::TestWithParam<Case> {};

TEST_P(JsonToXml, FollowsTheConvention) {
  EXPECT_EQ(converted(jsonToXml, GetParam().input), GetParam().result);
}

// XML is compared here because JSON types do not survive: 1 returns as "1", true as "true" and ""
// as null, yet each of these writes the same XML as before.
TEST_P(JsonToXml, ComesBackFromJson) {
  const std::string xml = converted(jsonToXml, GetParam().input);
  EXPECT_EQ(converted(jsonToXml, converted(xmlToJson, xml)), xml);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonToXml, testing::ValuesIn(kJsonCases));

// Where the text of an element with child elements, characters XML must escape, or text that
// libxml2 reads in its own way are concerned, xmltodict writes otherwise (white space added
// around text, single quotes around attributes): judged by reading the XML back.
TEST(JsonToXml, WritesTextBesideChildrenWithoutAddedWhiteSpace) {
  // The attribute holds a double quote, '<', tab, line feed, carriage return, '>' and a single
  // quote; the text begins with a space and ends with a carriage return and line feed.
  const std::string json =
      "{\"p\": {\"@q\": \"\\\"<\\t\\n\\r>'\", \"b\": {\"i\": \"x\"}, \"#text\": \" t\\r\\n\"}}";
  const std::string xml = converted(jsonToXml, json);
  // The text of p keeps b and i on one line although neither has text beside children. In the text
  // only the carriage return needs a reference; the line feed stays literal, while in the
  // attribute both are references.
  EXPECT_EQ(xml,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<p q=\"&quot;&lt;&#9;&#10;&#13;&gt;'\"><b><i>x</i></b> t&#13;\n</p>");
  // Without the references the attribute's tab and line breaks would be read as spaces, and the
  // text's final \r\n as a single \n.
  EXPECT_EQ(converted(xmlToJson, xml),
            "{\n  \"p\": {\n    \"@q\": \"\\\"<\\t\\n\\r>'\",\n    \"b\": {\n      \"i\": \"x\"\n"
            "    },\n    \"#text\": \" t\\r\\n\"\n  }\n}");
}

// Elements nest as deep as the readers allow, without recursion.
TEST(XmlJson, ConvertsDeepNesting) {
  const std::string deep = repeated("<a>", 2000) + "<b>x</b>" + repeated("</a>", 2000);
  const std::string json = converted(xmlToJson, deep);
  // Each of the 2000 <a> elements has a child and so becomes an object, and the document adds one;
  // <b> holds only text and is a string.
  EXPECT_EQ(std::ranges::count(json, '{'), 2001);
  EXPECT_NE(json.find("\"b\": \"x\""), std::string::npos);
  // At this depth the indented XML carries about 8 MB of spaces, 2 × (0 + … + 1999) for the start
  // tags and as much for the end tags, well below the 1 GiB limit.
  EXPECT_EQ(converted(xmlToJson, converted(jsonToXml, json)), json);
}

// The operation is part of the row, so refusals of both directions share one suite.
struct Refusal {
  TextOperation operation;
  std::string input;
  std::string message;
};

// Some inputs run to hundreds of thousands of bytes, such as 100001 nested elements at 7 bytes
// each, so only the first 40 are printed.
void PrintTo(const Refusal& c, std::ostream* out) { *out << quoted(c.input.substr(0, 40)); }

class Refuses : public testing::TestWithParam<Refusal> {};

TEST_P(Refuses, WithTheToolsMessage) {
  StringSink out;
  // A conversion that succeeds yields "" here, which no row expects, so it fails the comparison.
  EXPECT_EQ(messageOf(GetParam().operation(GetParam().input, out)).value_or(""),
            GetParam().message);
  EXPECT_EQ(out.text, "");
}

// Column 300003 is the end of the 100001st three-byte start tag, one level past the limit. With
// 100000 levels the input is accepted, but the JSON indentation alone would need about 10^10
// bytes. The message holding a NUL needs the s suffix, since a plain literal would be cut there.
// The last row has a valid name and is refused only when the written XML is read back.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refuses,
    testing::ValuesIn(std::vector<Refusal>{
        {xmlToJson, " \n", "请输入 XML"},
        {xmlToJson, "\n<a><b></a>",
         "无效的 XML 格式: 第 2 行第 11 列：开始标签 <b>（第 1 行）与结束标签 </a> 不匹配"},
        {xmlToJson, "<n:a/>", "无效的 XML 格式: 第 1 行第 5 列：命名空间前缀 n 未定义（用于 a）"},
        {xmlToJson, "<a/><b/>", "无效的 XML 格式: 第 1 行第 5 列：根元素之后还有多余的内容"},
        {xmlToJson, repeated("<a>", 100001) + repeated("</a>", 100001),
         "无法转换 XML: 第 1 行第 300003 列：元素嵌套超过 100000 层"},
        // Every level is walked (without recursion) before the size of the result is known.
        {xmlToJson, repeated("<a>", 100000) + repeated("</a>", 100000),
         "无法转换 XML: 转换结果将超过 1073741824 字节"},
        {jsonToXml, "", "请输入 JSON"},
        {jsonToXml, "[1,]", "无效的 JSON 格式: 第 1 行第 3 列：多余的 ','"},
        {jsonToXml, "[]", "无法转换为 XML: JSON 须是只有一个键的对象，键是根元素的名称"},
        {jsonToXml, "{\"a\": 1, \"b\": 2}",
         "无法转换为 XML: JSON 须是只有一个键的对象，键是根元素的名称"},
        {jsonToXml, "{\"a\": [1, 2]}", "无法转换为 XML: 根元素只能有一个，其值不能是数组"},
        {jsonToXml, "{\"a b\": 1}", "无法转换为 XML: “a b” 不是有效的 XML 名称"},
        {jsonToXml, "{\"a\": {\"1x\": 1}}", "无法转换为 XML: “1x” 不是有效的 XML 名称"},
        {jsonToXml, "{\"a\": {\"@\": 1}}", "无法转换为 XML: “” 不是有效的 XML 名称"},
        {jsonToXml, "{\"a\": {\"b\\u0000\": 1}}", "无法转换为 XML: “b\0” 不是有效的 XML 名称"s},
        {jsonToXml, "{\"a\": {\"@x\": [1]}}",
         "无法转换为 XML: 属性 “@x” 的值须是字符串、数字、布尔值或 null"},
        {jsonToXml, "{\"a\": {\"#text\": {}}}",
         "无法转换为 XML: “#text” 的值须是字符串、数字、布尔值或 null"},
        {jsonToXml, "{\"a\": {\"b\": [[1]]}}", "无法转换为 XML: “b” 的数组中不能再有数组"},
        {jsonToXml, "{\"a\": \"\\u0001\"}",
         "无法转换为 XML: 文本含有 XML 无法表示的控制字符 U+0001"},
        {jsonToXml, "{\"a\": {\"@b\": \"\\ud800\"}}",
         "无法转换为 XML: 文本含有单独的 UTF-16 代理项（\\ud800 到 \\udfff），XML 无法表示"},
        {jsonToXml, "{\"n:a\": null}", "无法转换为 XML: 命名空间前缀 n 未定义（用于 a）"},
    }));

}  // namespace
}  // namespace quillbarn
