/*
 * Runs minifyHtml and minifyXml over tables of cases, one test per row. Each row is checked twice:
 * once for its expected result, and once for idempotence, which matters because a run of white
 * space may shrink to a single space that a second pass must then leave alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/formatters/html_format/html_format.h"
#include "tools/formatters/testing/formatter_case.h"
#include "tools/formatters/xml_format/xml_format.h"

namespace quillbarn {
namespace {

class HtmlMinify : public testing::TestWithParam<FormatterCase> {};

TEST_P(HtmlMinify, RemovesWhiteSpaceBetweenTags) {
  expectCase(minifyHtml, GetParam());
  expectIdempotent(minifyHtml, GetParam().input);
}

// The rows pair neighbours that differ in one respect: the space before <script> goes while the
// one before <textarea> stays, and a <b> left open across </div> keeps a space that a closed one
// would not need. The last input is an ideographic space, which isMarkupSpace() does not count,
// yet it is expected to be refused like blank input.
INSTANTIATE_TEST_SUITE_P(Cases, HtmlMinify,
                         testing::ValuesIn(std::vector<FormatterCase>{
                             {"<div>\n  <p>Hello</p>\n  <span>World</span>\n</div>",
                              "<div><p>Hello</p><span>World</span></div>", ""},
                             // White space that shows becomes one space; white space at
                             // the edge of a block goes.
                             {"<b>a</b> <i>b</i>", "<b>a</b> <i>b</i>", ""},
                             {"<p><b>a</b>\n   <i>b</i></p>", "<p><b>a</b> <i>b</i></p>", ""},
                             {"<div>\n  <span>a</span>\n  <p>b</p> <br> \n</div>",
                              "<div><span>a</span><p>b</p><br></div>", ""},
                             {"<head>\n <title>t</title>\n <script></script>\n</head>",
                              "<head><title>t</title><script></script></head>", ""},
                             {"<div><b>x</div>\n <p>y</p>", "<div><b>x</div> <p>y</p>", ""},
                             {"<div><p>x</p></div>", "<div><p>x</p></div>", ""},
                             // Text keeps its spaces, also where it holds a "<" or ">" of its own.
                             {"<p> a  b </p>", "<p> a  b </p>", ""},
                             {"<p>a > \n < b</p>", "<p>a > \n < b</p>", ""},
                             {"<!-- c -->\n<p>x</p>", "<!-- c --><p>x</p>", ""},
                             {"<pre>\n<b>x</b>\n</pre> <script>\n</script> <textarea> </textarea>",
                              "<pre>\n<b>x</b>\n</pre><script>\n</script> <textarea> </textarea>",
                              ""},
                             {"\xE3\x80\x80", "", "请输入 HTML"},
                         }));

class XmlMinify : public testing::TestWithParam<FormatterCase> {};

TEST_P(XmlMinify, RemovesWhiteSpaceBetweenTagsUnchecked) {
  expectCase(minifyXml, GetParam());
  expectIdempotent(minifyXml, GetParam().input);
}

// Mismatched tags pass through as they are. The ">" in x="1 > 0" and those inside the DOCTYPE's
// brackets end no tag, and the space in the CDATA section survives because it is part of a markup
// token, not text between two.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlMinify,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"<a><b></a>", "<a><b></a>", ""},
        {"<?xml version=\"1.0\"?>\n<a>\n  <b x=\"1 > 0\"/>\n  <![CDATA[ ]]>\n  <c> t </c>\n</a>",
         "<?xml version=\"1.0\"?><a><b x=\"1 > 0\"/><![CDATA[ ]]><c> t </c></a>", ""},
        {"<!DOCTYPE a [\n<!ENTITY e \"x>\">\n]>\n<a/>", "<!DOCTYPE a [\n<!ENTITY e \"x>\">\n]><a/>",
         ""},
        // XML has no raw elements.
        {"<script> <a/> </script>", "<script><a/></script>", ""},
        {"", "", "请输入 XML"},
    }));

}  // namespace
}  // namespace quillbarn
