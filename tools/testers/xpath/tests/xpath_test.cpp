#include "tools/testers/xpath/xpath.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/command.h"
#include "core/xml/xml_document.h"
#include "tests/support/failure_message.h"
#include "tests/support/nested_entities.h"
#include "tools/testers/testing/query_case.h"

namespace quillbarn {
namespace {

constexpr std::string_view kItem = "<root><item id='1'>Hello</item></root>";

class QueryXPath : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryXPath, WritesTheLinesOrReturnsTheMessage) { expectQueryCase(queryXPath, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Nodes, QueryXPath,
    testing::ValuesIn(std::vector<QueryCase>{
        {std::string(kItem), "//item", "Hello"},
        {std::string(kItem), "//item/@id", "1"},
        {std::string(kItem), "//item/attribute::id", "1"},
        {std::string(kItem), "//item/text()", "Hello"},
        {std::string(kItem), "/", "[object XMLDocument]"},
        {std::string(kItem), "//nothing", "无匹配结果"},
        {" \n<a/>\t", " /a ", "[object Element]"},
        // An element's line runs all the text below it together; one line per node, in
        // document order whatever order the expression names them in.
        {"<r><a>x<b>y</b>z</a><c>w</c></r>", "//c | //a", "xyz\nw"},
        {"<r><i/><i v=''/><i>t</i></r>", "//i", "[object Element]\n[object Element]\nt"},
        {"<r><i v=''/></r>", "//@v", "[object Attr]"},
        {"<r><![CDATA[<c>]]><!--note--><?pi data?></r>", "/r/node()", "<c>\nnote\ndata"},
        {"<r><!----><?pi?></r>", "/r/node()", "[object Comment]\n[object ProcessingInstruction]"},
        {"<r>a&amp;b&#x4e2d;</r>", "/r", "a&b中"},
        // Namespace nodes show their URI; entities are expanded in an element's text, never
        // fetched from outside.
        {"<r xmlns:a='urn:a'/>", "/r/namespace::*", "http://www.w3.org/XML/1998/namespace\nurn:a"},
        {"<!DOCTYPE r [<!ENTITY e 'x'>]><r>a&e;b</r>", "/r", "axb"},
        {"<!DOCTYPE r [<!ENTITY v '2.1'><!ENTITY t 'v&v;'>]><r a='&t;!'>&t;<b>&v;</b></r>",
         "/r | //@a", "v2.12.1\nv2.1!"},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>", "/r",
         "[object Element]"},
        // XPath 1.0: unprefixed names are in no namespace. The document's prefixes are bound, and
        // its default namespace is offered as "d", or the next free "dN".
        {"<r xmlns='urn:x'><item/></r>", "//item",
         "无匹配结果\n提示：文档有默认命名空间 "
         "urn:x，其中的元素须带前缀查询；该命名空间已绑定到前缀 "
         "d:，例如 //d:item"},
        {"<r xmlns='urn:x'><item>i</item></r>", "//d:item", "i"},
        {"<r xmlns:p='urn:p'><a><p:b>pb</p:b></a></r>", "//p:b", "pb"},
        {"<r xmlns:d='urn:p' xmlns:d2='urn:q'><a xmlns='urn:x'>x</a></r>", "//d3:a", "x"},
        {"<r xmlns:p='urn:p'><p:b>1</p:b><x xmlns:p='urn:q'><p:b>2</p:b></x></r>", "//p:b", "1"},
        {"<project xmlns='http://maven.apache.org/POM/4.0.0'><artifactId>app</artifactId>"
         "</project>",
         "/project/artifactId[text() = 'app' and version] | child::x/@id | //d:y",
         "无匹配结果\n提示：文档有默认命名空间 "
         "http://maven.apache.org/POM/4.0.0，其中的元素须带前缀"
         "查询；该命名空间已绑定到前缀 d:，例如 /d:project/d:artifactId[text() = 'app' and "
         "d:version] | child::d:x/@id | //d:y"},
        {"<r xmlns='urn:x'/>", "//d:none",
         "无匹配结果\n提示：文档有默认命名空间 "
         "urn:x，其中的元素须带前缀查询；该命名空间已绑定到前缀 d:"},
        {"<r xmlns='urn:x'><item>i</item></r>", "//*[local-name()='item']", "i"},
        // The declared encoding is not believed: the text is already characters.
        {"<?xml version='1.0' encoding='ISO-8859-1'?><r>é</r>", "/r", "é"},
    }));

INSTANTIATE_TEST_SUITE_P(
    Messages, QueryXPath,
    testing::ValuesIn(std::vector<QueryCase>{
        {"", "//a", "", "请输入 XML 数据"},
        {"\u3000\n", "//a", "", "请输入 XML 数据"},
        {"<a/>", " ", "", "请输入 XPath 表达式"},
        {"<root><item>", "//item", "",
         "XML 解析失败: 第 1 行第 13 列：标签 <item>（第 1 行）没有闭合，文本就结束了"},
        {"<a>\n</b>", "//a", "",
         "XML 解析失败: 第 2 行第 5 列：开始标签 <a>（第 1 行）与结束标签 </b> 不匹配"},
        {"<a/><b/>", "//a", "", "XML 解析失败: 第 1 行第 5 列：根元素之后还有多余的内容"},
        {"<p:a/>", "//a", "", "XML 解析失败: 第 1 行第 5 列：命名空间前缀 p 未定义（用于 a）"},
        {std::string(kItem), "//item[", "", "XPath 查询失败: 表达式无效"},
        {std::string(kItem), "//x:item", "", "XPath 查询失败: 未定义的命名空间前缀"},
        {std::string(kItem), "count(//item)", "", "XPath 查询失败: 表达式的结果是数字，不是节点集"},
        {std::string(kItem), "'a'", "", "XPath 查询失败: 表达式的结果是字符串，不是节点集"},
        {std::string(kItem), "1 = 1", "", "XPath 查询失败: 表达式的结果是布尔值，不是节点集"},
        {std::string(kItem), std::string("//item\0x", 8), "",
         "XPath 查询失败: 表达式中不能含有空字符"},
    }));

// Errors are caught per thread, so queries on the bridge's worker threads keep theirs apart.
TEST(QueryXPathThreads, EachThreadGetsItsOwnMessage) {
  std::string first;
  std::string second;
  std::thread a([&first] {
    StringSink out;
    for (int i = 0; i < 200; ++i) first = messageOf(queryXPath("<a>", "/a", out)).value_or("");
  });
  std::thread b([&second] {
    StringSink out;
    for (int i = 0; i < 200; ++i) second = messageOf(queryXPath("<a/>", "//[", out)).value_or("");
  });
  a.join();
  b.join();
  EXPECT_EQ(first, "XML 解析失败: 第 1 行第 4 列：标签 <a>（第 1 行）没有闭合，文本就结束了");
  EXPECT_EQ(second, "XPath 查询失败: 表达式无效");
}

// Deep nesting is refused with a message, never by running out of stack.
TEST(QueryXPathLimits, DeepExpressionsAndDocuments) {
  StringSink out;
  const std::string expression = std::string(100000, '(') + "/" + std::string(100000, ')');
  EXPECT_TRUE(
      messageOf(queryXPath("<a/>", expression, out)).value_or("").starts_with("XPath 查询失败: "));
  std::string nested;
  for (int i = 0; i < 300; ++i) nested += "<a>";
  EXPECT_TRUE(
      messageOf(queryXPath(nested, "/", out)).value_or("").starts_with("XML 解析失败: 第 1 行第 "));
  EXPECT_EQ(out.text, "");
}

// libxml2's own limits refuse these valid documents; only the project's bounds stand.
TEST(QueryXPathLimits, ReadsDeepNestingAndLargeTextNodes) {
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "<div>";
  deep += "x";
  for (int i = 0; i < 300; ++i) deep += "</div>";
  StringSink out;
  ASSERT_EQ(messageOf(queryXPath(deep, "//div[not(div)]", out)), std::nullopt);
  EXPECT_EQ(out.text, "x");
  const std::string payload(12 << 20, 'Q');
  StringSink large;
  ASSERT_EQ(messageOf(queryXPath("<r><data>" + payload + "</data></r>", "/r/data", large)),
            std::nullopt);
  EXPECT_EQ(large.text, payload);
  std::string deeper;
  for (int i = 0; i <= xml::kMaxDepth; ++i) deeper += "<a>";
  EXPECT_EQ(messageOf(queryXPath(deeper, "/", out)), "XML 解析失败: 第 1 行第 " +
                                                         std::to_string(3 * xml::kMaxDepth + 3) +
                                                         " 列：元素嵌套超过 100000 层");
}

// An entity referenced 10,000 times would expand 110 KB into 1.1 GB, nested entities a few
// lines into gigabytes: refused against the input's size before anything expands.
TEST(QueryXPathLimits, BoundsWhatEntitiesExpandTo) {
  std::string references;
  for (int i = 0; i < 10000; ++i) references += "&e;";
  const std::string laughs = nestedEntities();
  for (const std::string& input :
       {"<!DOCTYPE r [<!ENTITY e \"" + std::string(110000, 'y') + "\">]><r>" + references + "</r>",
        laughs + "<r>&l9;</r>", laughs + "<r a=\"&l9;\"/>"}) {
    StringSink out;
    EXPECT_EQ(messageOf(queryXPath(input, "//@*", out)),
              "XML 解析失败: 实体展开后的文本将超过 16777216 字节");
    EXPECT_EQ(out.text, "");
  }
}

TEST(XPathCommand, TakesTheDocumentAndTheExpression) {
  EXPECT_EQ(invokeCommand("xpath_query", R"({"document":"<a>x</a>","expression":"/a"})").text,
            "\"x\"");
}

}  // namespace
}  // namespace quillbarn
