#include "tools/formatters/xml_format/xml_format.h"

#include <optional>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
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
        // Entities declared in the document expand; the declaration is written again.
        {"<!DOCTYPE r [<!ENTITY e \"<b>x</b>\">]><r>&e;</r>",
         "<!DOCTYPE r [\n<!ENTITY e \"<b>x</b>\">\n]>\n<r>\n  <b>x</b>\n</r>", ""},
        // Nothing is read from outside the text.
        {"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>",
         "<!DOCTYPE r [\n<!ENTITY x SYSTEM \"file:///etc/hostname\">\n]>\n<r>&x;</r>", ""},
        {"", "", "请输入 XML"},
        {"<a><b></a>", "",
         "无效的 XML 格式: 第 1 行第 11 列：Opening and ending tag mismatch: b line 1 and a"},
        {"<x:a/>", "", "无效的 XML 格式: 第 1 行第 5 列：Namespace prefix x on a is not defined"},
        // Positions count in the text as typed, columns in UTF-16 code units.
        {"\n\n  <a>\xF0\x9D\x84\x9E<b", "",
         "无效的 XML 格式: 第 3 行第 10 列：Couldn't find end of Start Tag b line 1"},
        {"<a>1</a><b/>", "",
         "无效的 XML 格式: 第 1 行第 9 列：Extra content at the end of the document"},
    }));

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
