#include "core/xml/xml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/whitespace.h"
#include "tests/support/nested_entities.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct ParseCase {
  std::string input;
  std::string root;   // name of the document element, when it parses
  std::string error;  // describe() of the fault, when it does not
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << quoted(c.input); }

class XmlDocument : public testing::TestWithParam<ParseCase> {};

TEST_P(XmlDocument, ParsesOrPlacesTheFault) {
  const ParseCase& c = GetParam();
  const xml::ParseResult parsed = xml::parseDocument(c.input, trimWhitespace(c.input));
  if (c.error.empty()) {
    ASSERT_FALSE(parsed.error) << parsed.error->describe();
    ASSERT_TRUE(parsed.document);
    const xmlNode* root = xmlDocGetRootElement(parsed.document.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(reinterpret_cast<const char*>(root->name), c.root);
  } else {
    ASSERT_TRUE(parsed.error);
    EXPECT_FALSE(parsed.document);
    EXPECT_EQ(parsed.error->describe(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlDocument,
    testing::ValuesIn(std::vector<ParseCase>{
        {"<a><b/></a>", "a", ""},
        // Read as UTF-8 whatever the declaration says.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><\xC3\xA9/>", "\xC3\xA9", ""},
        {"\n  <p:a xmlns:p=\"urn:p\"/>", "a", ""},
        {"<a><b></a>", "", "第 1 行第 11 列：开始标签 <b>（第 1 行）与结束标签 </a> 不匹配"},
        // Positions count in the whole input, the trimmed start included.
        {"\n\n  <a>\xF0\x9D\x84\x9E<b", "", "第 3 行第 10 列：开始标签 <b>（第 1 行）没有结束"},
        {"<x:a/>", "", "第 1 行第 5 列：命名空间前缀 x 未定义（用于 a）"},
        {"", "", "第 1 行第 1 列：文档为空，或没有以 '<' 开始的根元素"},
        // The common faults in Chinese, with what libxml2 names; others in its own words.
        {"text", "", "第 1 行第 1 列：文档为空，或没有以 '<' 开始的根元素"},
        {"<a b=\"1\" b=\"2\"/>", "", "第 1 行第 15 列：属性 b 重复出现"},
        {"<a b/>", "", "第 1 行第 5 列：属性 b 缺少值"},
        {"<a b=c/>", "", "第 1 行第 6 列：属性值应以引号开始"},
        {"<a>&nbsp;</a>", "", "第 1 行第 10 列：未定义的实体 'nbsp'"},
        {"<a>&x</a>", "", "第 1 行第 6 列：实体引用缺少结尾的 ';'"},
        {"<a>\x01</a>", "", "第 1 行第 4 列：XML 不允许的字符 U+0001"},
        {"<a><!-- x", "", "第 1 行第 10 列：注释没有结束"},
        {"<a>x]]></a>", "", "第 1 行第 5 列：内容中不能出现 ']]>'"},
        {"<1a/>", "", "第 1 行第 2 列：开始标签中的元素名无效"},
        {"<a/><?xml version=\"1.0\"?>", "", "第 1 行第 10 列：XML 声明只能位于文档开头"},
        {"<?xml version=\"1.0\" encoding=\"x\"?><a/>", "", "第 1 行第 33 列：不支持的编码 x"},
        {"<!DOCTYPE a [<!ELEMENT a (b>]><a/>", "",
         "第 1 行第 28 列：ContentDecl : ',' '|' or ')' expected"},
    }));

// Past libxml2's default limits (256 levels, 10 MB in a text node), within the project's.
TEST(XmlDocumentLimits, ReadsDeepAndLargeDocumentsUpToItsOwnDepth) {
  std::string deep;
  for (int i = 0; i < xml::kMaxDepth; ++i) deep += "<a>";
  const xml::ParseResult large = xml::parseDocument("<r>" + std::string(12 << 20, 'x') + "</r>");
  EXPECT_FALSE(large.error) << large.error->describe();
  std::string closed = deep;
  for (int i = 0; i < xml::kMaxDepth; ++i) closed += "</a>";
  const xml::ParseResult deepest = xml::parseDocument(closed);
  EXPECT_FALSE(deepest.error) << deepest.error->describe();
  const xml::ParseResult deeper = xml::parseDocument(deep + "<a/>");
  ASSERT_TRUE(deeper.error);
  EXPECT_TRUE(deeper.error->beyondLimit);
  EXPECT_EQ(deeper.error->message, "元素嵌套超过 100000 层");
}

// Each internal entity is read once: nested entities that would expand to gigabytes parse in
// their own size, and the tree refers to them; faults in an entity's text are still found.
TEST(XmlDocumentSafety, ReadsEachEntityOnce) {
  const std::string laughs = nestedEntities();
  const xml::ParseResult parsed = xml::parseDocument(laughs + "<r a=\"&l9;\">&l9;</r>");
  ASSERT_FALSE(parsed.error) << parsed.error->describe();
  const xmlNode* root = xmlDocGetRootElement(parsed.document.get());
  EXPECT_EQ(root->children->type, XML_ENTITY_REF_NODE);
  EXPECT_EQ(xml::parseDocument("<!DOCTYPE r [<!ENTITY a \"x&a;\">]><r t=\"&a;\"/>").error->message,
            "实体引用构成了循环");
}

TEST(XmlDocumentSafety, LoadsNothingFromOutsideTheText) {
  const xml::ParseResult parsed =
      xml::parseDocument("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>");
  ASSERT_FALSE(parsed.error) << parsed.error->describe();
  const xmlNode* root = xmlDocGetRootElement(parsed.document.get());
  ASSERT_NE(root->children, nullptr);
  // The reference stays in the tree as a node of its own, neither replaced nor reported as a
  // fault, and its content is empty.
  EXPECT_EQ(root->children->type, XML_ENTITY_REF_NODE);
  xmlChar* content = xmlNodeGetContent(root);
  EXPECT_STREQ(reinterpret_cast<const char*>(content), "");
  // xmlNodeGetContent() returns a newly allocated string that the caller must release with
  // xmlFree().
  xmlFree(content);
}

}  // namespace
}  // namespace quillbarn
