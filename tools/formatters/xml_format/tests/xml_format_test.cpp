#include "tools/formatters/xml_format/xml_format.h"

#include <optional>
#include <string>
#include <vector>

#include "core/xml/xml_document.h"
#include "tests/support/failure_message.h"
#include "tests/support/nested_entities.h"
#include "tools/formatters/testing/formatter_case.h"

namespace quillbarn {
namespace {

class XmlFormat : public testing::TestWithParam<FormatterCase> {};

TEST_P(XmlFormat, WritesNormalFormIndented) {
  expectCase(formatXml, GetParam());
  expectIdempotent(formatXml, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlFormat,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"<root><item id='1'>Hello</item></root>", "<root>\n  <item id=\"1\">Hello</item>\n</root>",
         ""},
        {"<a></a>", "<a/>", ""},
        {"<a>\n    <b>\n<c x=\"1\"/>  </b>\t<d/></a>",
         "<a>\n  <b>\n    <c x=\"1\"/>\n  </b>\n  <d/>\n</a>", ""},
        // Text and mixed content stay as they were; white space alone is kept too.
        {"<p>Hello <b>big</b>\n <i>world</i></p>", "<p>Hello <b>big</b>\n <i>world</i></p>", ""},
        {"<r><p>x<q><s/></q></p></r>", "<r>\n  <p>x<q><s/></q></p>\n</r>", ""},
        {"<r><a> </a><b xml:space=\"preserve\"> <c/> </b></r>",
         "<r>\n  <a> </a>\n  <b xml:space=\"preserve\"> <c/> </b>\n</r>", ""},
        // Escapes in attributes and text; characters written as themselves.
        {"<a t='&quot;&amp;&lt;&#62;&#x9;&#233;' u=\"'\">&#60;&amp;&gt;&#x4E2D;</a>",
         "<a t=\"&quot;&amp;&lt;&gt;&#9;\xC3\xA9\" u=\"'\">&lt;&amp;&gt;\xE4\xB8\xAD</a>", ""},
        // Literal tabs and line breaks in an attribute value become spaces.
        {"<a t=\"x\ty\nz\"/>", "<a t=\"x y z\"/>", ""},
        // Comments, CDATA and processing instructions are kept; space outside the root is not.
        {"<?xml version='1.0' encoding=\"UTF-8\"?>\n\n<!-- c --><?pi  data?>\n<a><![CDATA[<x> & "
         "]]></a> "
         "<!--end-->",
         "<?xml version='1.0' encoding=\"UTF-8\"?>\n<!-- c -->\n<?pi data?>\n<a><![CDATA[<x> & "
         "]]></a>\n<!--end-->",
         ""},
        {"<a><!--x--><?p?></a>", "<a>\n  <!--x-->\n  <?p?>\n</a>", ""},
        {"<x:a xmlns:x=\"urn:x\" xmlns=\"urn:d\"><b x:c=\"1\"/></x:a>",
         "<x:a xmlns:x=\"urn:x\" xmlns=\"urn:d\">\n  <b x:c=\"1\"/>\n</x:a>", ""},
        // References to declared entities are kept as typed; the declaration is written again.
        {"<!DOCTYPE r [<!ENTITY e \"<b>x</b>\">]><r>&e;</r>",
         "<!DOCTYPE r [\n<!ENTITY e \"<b>x</b>\">\n]>\n<r>&e;</r>", ""},
        {"<!DOCTYPE book [<!ENTITY ver \"2.1\"><!ENTITY t \"Guide &ver;\">]>"
         "<book id=\"g&ver;\"><title>&t;</title>\n<p>v&ver;&amp;&#233;</p></book>",
         "<!DOCTYPE book [\n<!ENTITY ver \"2.1\">\n<!ENTITY t \"Guide &ver;\">\n]>\n"
         "<book id=\"g&ver;\">\n  <title>&t;</title>\n  <p>v&ver;&amp;\xC3\xA9</p>\n</book>",
         ""},
        // An entity's text is still checked, once: a loop, an unbalanced tag, a "<" for an
        // attribute.
        {"<!DOCTYPE r [<!ENTITY a \"x&b;\"><!ENTITY b \"&a;\">]><r>&a;</r>", "",
         "无效的 XML 格式: 第 1 行第 4 列：实体引用构成了循环"},
        {"<!DOCTYPE r [<!ENTITY a \"<b>\">]><r>&a;&a;</r>", "",
         "无效的 XML 格式: 第 1 行第 4 列：标签 <b>（第 1 行）没有闭合，文本就结束了"},
        {"<!DOCTYPE r [<!ENTITY a \"<b/>\">]><r>&a;<c t=\"&a;\"/></r>", "",
         "无效的 XML 格式: 第 1 行第 49 列：属性值引用的实体 'a' 含有 '<'"},
        // Nothing is read from outside the text.
        {"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>",
         "<!DOCTYPE r [\n<!ENTITY x SYSTEM \"file:///etc/hostname\">\n]>\n<r>&x;</r>", ""},
        {"", "", "请输入 XML"},
        {"<a><b></a>", "",
         "无效的 XML 格式: 第 1 行第 11 列：开始标签 <b>（第 1 行）与结束标签 </a> 不匹配"},
        {"<x:a/>", "", "无效的 XML 格式: 第 1 行第 5 列：命名空间前缀 x 未定义（用于 a）"},
        // Positions count in the text as typed, columns in UTF-16 code units.
        {"\n\n  <a>\xF0\x9D\x84\x9E<b", "",
         "无效的 XML 格式: 第 3 行第 10 列：开始标签 <b>（第 1 行）没有结束"},
        {"<a>1</a><b/>", "", "无效的 XML 格式: 第 1 行第 9 列：根元素之后还有多余的内容"},
    }));

// libxml2's own limits refuse these valid documents; only the project's bounds stand.
TEST(XmlFormatLimits, ReadsDeepNestingAndLargeTextNodes) {
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "<div>";
  deep += "x";
  for (int i = 0; i < 300; ++i) deep += "</div>";
  StringSink out;
  ASSERT_EQ(messageOf(formatXml(deep, out)), std::nullopt);
  EXPECT_TRUE(out.text.starts_with("<div>\n  <div>\n    <div>")) << out.text.substr(0, 40);
  // A Base64 payload of 12 MB in one element, as SOAP attachments and SVG images carry them.
  const std::string payload(12 << 20, 'Q');
  StringSink large;
  ASSERT_EQ(messageOf(formatXml("<r><data>" + payload + "</data></r>", large)), std::nullopt);
  EXPECT_EQ(large.text, "<r>\n  <data>" + payload + "</data>\n</r>");
  std::string deeper;
  for (int i = 0; i <= xml::kMaxDepth; ++i) deeper += "<a>";
  EXPECT_EQ(messageOf(formatXml(deeper, out)), "无法格式化 XML: 第 1 行第 " +
                                                   std::to_string(3 * xml::kMaxDepth + 3) +
                                                   " 列：元素嵌套超过 100000 层");
}

// 1.1 MB with an entity referenced 10,000 times, and nested entities that would expand to
// gigabytes in content and in attributes: written as typed, each about its input's size.
TEST(XmlFormatLimits, KeepsEntityReferencesInsteadOfExpandingThem) {
  std::string references;
  for (int i = 0; i < 10000; ++i) references += "&e;";
  const std::string big = "<!DOCTYPE r [<!ENTITY e \"" + std::string(110000, 'y') + "\">]>";
  const std::string laughs = nestedEntities();
  for (const std::string& input :
       {big + "<r>" + references + "</r>", laughs + "<r a=\"&l9;\">&l9;</r>",
        laughs + "<r><s b=\"&l9;\"/><s b=\"&l9;\">&l9;&l9;</s></r>"}) {
    StringSink out;
    ASSERT_EQ(messageOf(formatXml(input, out)), std::nullopt);
    EXPECT_LT(out.text.size(), input.size() + 200);
  }
}

TEST(XmlFormatLimits, RefusesAnIndentationBombBeforeWritingAnything) {
  // 2.2 million empty elements 250 levels deep, 9 MB: each would be indented by 500 spaces.
  std::string bomb;
  for (int i = 0; i < 250; ++i) bomb += "<a>";
  for (int i = 0; i < 2200000; ++i) bomb += "<b/>";
  for (int i = 0; i < 250; ++i) bomb += "</a>";
  StringSink out;
  const std::optional<std::string> message = messageOf(formatXml(bomb, out));
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "格式化结果过大（超过 1 GiB）");
  EXPECT_EQ(out.text, "");
}

}  // namespace
}  // namespace quillbarn
