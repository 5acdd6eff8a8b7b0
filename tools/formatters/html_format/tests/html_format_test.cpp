#include "tools/formatters/html_format/html_format.h"

#include <optional>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tools/formatters/testing/formatter_case.h"

namespace quillbarn {
namespace {

class HtmlFormat : public testing::TestWithParam<FormatterCase> {};

TEST_P(HtmlFormat, PutsTagsOnLinesOfTheirOwnIndented) {
  expectCase(formatHtml, GetParam());
  expectIdempotent(formatHtml, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlFormat,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"<div><p>Hello</p><span>World</span></div>",
         "<div>\n  <p>Hello</p>\n  <span>World</span>\n</div>", ""},
        {"<html>\n<body>\n        <p>x</p>\n    </body>\n</html>",
         "<html>\n  <body>\n    <p>x</p>\n  </body>\n</html>", ""},
        {"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title></head><body><br>"
         "<img src=\"a\"/><!-- c --></body></html>",
         "<!DOCTYPE html>\n<html>\n  <head>\n    <meta charset=\"utf-8\">\n    <title>t</title>\n  "
         "</head>\n  <body><br><img src=\"a\"/><!-- c --></body>\n</html>",
         ""},
        // White space that shows is never added, removed or changed: runs of inline content
        // stay as written, and lines break only where a block begins or ends.
        {"<b>a</b> <i>b</i>", "<b>a</b> <i>b</i>", ""},
        {"<b>a</b><i>b</i>", "<b>a</b><i>b</i>", ""},
        {"<p><b>a</b><i>b</i></p>", "<p><b>a</b><i>b</i></p>", ""},
        {"<div><p>a</p> <b>x</b>\n <i>y</i><p>c</p><svg><g><path/></g></svg></div>",
         "<div>\n  <p>a</p>\n  <b>x</b>\n <i>y</i>\n  <p>c</p>\n  "
         "<svg><g><path/></g></svg>\n</div>",
         ""},
        {"<head><meta charset=\"utf-8\"><script src=\"a.js\"></script><style></style></head>",
         "<head>\n  <meta charset=\"utf-8\">\n  <script src=\"a.js\"></script>\n  <style></style>\n"
         "</head>",
         ""},
        {"<table><tr><td><b>x</td><td>y</td></tr></table>",
         "<table>\n  <tr>\n    <td><b>x</td>\n    <td>y</td>\n  </tr>\n</table>", ""},
        // "/>" leaves an HTML element open, and a formatting element that a block's end closed
        // opens again at the next white space: none may be added there.
        {"<a name=\"x\"/><h2>T</h2><p>x</p>", "<a name=\"x\"/><h2>T</h2><p>x</p>", ""},
        {"<div><b>x</div><p>y</p><p>z</p>", "<div><b>x</div><p>y</p><p>z</p>", ""},
        {"<div><b>x</div></b><p>y</p>", "<div><b>x</div></b>\n<p>y</p>", ""},
        // Where the browser moves or drops what it reads (a cell outside a table, tags in a
        // select, the end of b around a block), the rest stays as written.
        {"<p>x</p><td>y</td><p>z</p><p>w</p>", "<p>x</p><td>y</td><p>z</p><p>w</p>", ""},
        {"<select><option>a<p>b</p></select><p>z</p>", "<select><option>a<p>b</p></select><p>z</p>",
         ""},
        {"<b><p>x</b><p>y</p><p>z</p>", "<b><p>x</b><p>y</p><p>z</p>", ""},
        // Text and mixed content stay as they were, down to the white space.
        {"<div><p>Hello <b>big</b>  <i>world</i></p></div>",
         "<div>\n  <p>Hello <b>big</b>  <i>world</i></p>\n</div>", ""},
        {"<p>\n  a\n</p>", "<p>\n  a\n</p>", ""},
        {"a < b <i>c</i>", "a < b <i>c</i>", ""},
        {"<p> </p><p></p>", "<p> </p>\n<p></p>", ""},
        // The content of script, style, textarea and pre is never touched.
        {"<div><script>if (a<b) {}\n</script><style> p>a{} </style><pre>\n <b>x</b>  <i>y</i></pre>"
         "<textarea> <p></p> </textarea></div>",
         "<div>\n  <script>if (a<b) {}\n</script><style> p>a{} </style>\n  <pre>\n "
         "<b>x</b>  <i>y</i></pre>\n  <textarea> <p></p> </textarea>\n</div>",
         ""},
        {"<SCRIPT>x</Script ><p></p>", "<SCRIPT>x</Script >\n<p></p>", ""},
        {"<div><xmp> <p>a</p> </xmp><title> <p></p> </title><noscript> <p></p> </noscript></div>",
         "<div>\n  <xmp> <p>a</p> </xmp>\n  <title> <p></p> </title>\n  <noscript> <p></p> "
         "</noscript>\n"
         "</div>",
         ""},
        // Attribute values may hold ">"; end tags left out are supplied, and one that ends
        // nothing leaves the white space around it as it is.
        {"<div title=\"a>b\"><hr></div>", "<div title=\"a>b\">\n  <hr>\n</div>", ""},
        {"<ul><li><a>1</a><li><a>2</a></ul>", "<ul>\n  <li><a>1</a>\n  <li><a>2</a>\n</ul>", ""},
        {"</div><p><i></i>", "</div><p><i></i>", ""},
        // Tags cut off by the end are text.
        {"<div><p", "<div><p", ""},
        {"<a href=\"x>", "<a href=\"x>", ""},
        {"<!-- never closed <p>", "<!-- never closed <p>", ""},
        {" \n\t", "", "请输入 HTML"},
    }));

TEST(HtmlFormatLimits, RefusesAnIndentationBombBeforeWritingAnything) {
  // 40,000 nested blocks, 200 KB: indented they would take 1.6 GB.
  std::string deep;
  for (int i = 0; i < 40000; ++i) deep += "<dl>";
  StringSink out;
  const std::optional<std::string> message = messageOf(formatHtml(deep, out));
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "格式化结果过大（超过 1 GiB）");
  EXPECT_EQ(out.text, "");
}

}  // namespace
}  // namespace quillbarn
