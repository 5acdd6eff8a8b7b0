#include "tools/text/markdown/markdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string markdown;
  std::string html;
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.markdown); }

class RenderMarkdown : public testing::TestWithParam<Case> {};

TEST_P(RenderMarkdown, RendersTheDocument) {
  StringSink out;
  EXPECT_TRUE(renderMarkdown(GetParam().markdown, out));
  EXPECT_EQ(out.text, GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderMarkdown,
    testing::ValuesIn(std::vector<Case>{
        {"", ""},
        {"# Hello World\n\nThis is **bold** and *italic* text.",
         "<h1>Hello World</h1>\n<p>This is <strong>bold</strong> and <em>italic</em> text.</p>\n"},
        // What the view's old text substitutions left as literal text.
        {"1. one\n2. two", "<ol>\n<li>one</li>\n<li>two</li>\n</ol>\n"},
        {"> quoted", "<blockquote>\n<p>quoted</p>\n</blockquote>\n"},
        {"```js\nlet a = 1 < 2;\n```",
         "<pre><code class=\"language-js\">let a = 1 &lt; 2;\n</code></pre>\n"},
        {"[site](https://example.com \"t\")",
         "<p><a href=\"https://example.com\" title=\"t\">site</a></p>\n"},
        {"---", "<hr />\n"},
        {"`**x**`", "<p><code>**x**</code></p>\n"},
        // The common extensions.
        {"| a | b |\n|:-|-:|\n| 1 | 2 |",
         "<table>\n<thead>\n<tr>\n<th align=\"left\">a</th>\n<th align=\"right\">b</th>\n</tr>\n"
         "</thead>\n<tbody>\n<tr>\n<td align=\"left\">1</td>\n<td align=\"right\">2</td>\n</tr>\n"
         "</tbody>\n</table>\n"},
        {"~~gone~~", "<p><del>gone</del></p>\n"},
        {"see www.example.com and https://a.example/x.",
         "<p>see <a href=\"http://www.example.com\">www.example.com</a> and "
         "<a href=\"https://a.example/x\">https://a.example/x</a>.</p>\n"},
        {"- [x] done\n- [ ] open",
         "<ul>\n<li><input type=\"checkbox\" checked=\"\" disabled=\"\" /> done</li>\n"
         "<li><input type=\"checkbox\" disabled=\"\" /> open</li>\n</ul>\n"},
        // Raw HTML is shown as text, a block line by line.
        {"a <b onclick=\"x()\">b</b>", "<p>a &lt;b onclick=&quot;x()&quot;&gt;b&lt;/b&gt;</p>\n"},
        {"<script>\nalert(1)\n</script>",
         "<p>&lt;script&gt;<br />\nalert(1)<br />\n&lt;/script&gt;</p>\n"},
        {"<!-- note -->", "<p>&lt;!-- note --&gt;</p>\n"},
        // Links: web, mail, telephone and relative addresses stay; other schemes are dropped.
        {"[m](mailto:a@example.com) [t](tel:+861) [r](../x#y)",
         "<p><a href=\"mailto:a@example.com\">m</a> <a href=\"tel:+861\">t</a> "
         "<a href=\"../x#y\">r</a></p>\n"},
        {"[js](javascript:alert(1)) [JS](JaVaScRiPt:x) [d](data:text/html,x) [f](file:///etc)",
         "<p>js JS d f</p>\n"},
        {"[e](&#106;avascript:alert(1)) <javascript:x>", "<p>e javascript:x</p>\n"},
        {"[*a*](vbscript:x)", "<p><em>a</em></p>\n"},
        // No scheme for a browser either: the tab is escaped.
        {"[t](<java\tscript:x>)", "<p><a href=\"java%09script:x\">t</a></p>\n"},
        // Images: inline pictures stay, web pictures become links (nothing is fetched), the
        // rest leave their description.
        {"![dot](data:image/png;base64,iVBO)",
         "<p><img src=\"data:image/png;base64,iVBO\" alt=\"dot\" /></p>\n"},
        {"![logo](https://example.com/l.png) ![](http://example.com/e.png)",
         "<p><a href=\"https://example.com/l.png\">logo</a> "
         "<a href=\"http://example.com/e.png\">http://example.com/e.png</a></p>\n"},
        {"![x](javascript:alert(1)) ![svg](data:image/svg+xml,<svg/>)", "<p>x svg</p>\n"},
        {"[![pic](https://e.example/p.png)](https://e.example)",
         "<p><a href=\"https://e.example\">pic</a></p>\n"},
        // Characters pass through untouched, a lone surrogate from the window included.
        {"a\xed\xa0\x80 \xe2\x80\xa8", "<p>a\xed\xa0\x80 \xe2\x80\xa8</p>\n"},
    }));

struct CostlyCase {
  const char* name;
  std::string markdown;
  std::string message;
};

void PrintTo(const CostlyCase& c, std::ostream* out) { *out << c.name; }

class CostlyDocument : public testing::TestWithParam<CostlyCase> {};

constexpr MarkdownLimits kSmallLimits{std::size_t{1} << 20, std::size_t{1} << 20};

// Within limits of a mebibyte, documents that cost cmark far more than their size are refused
// with a message and nothing written; the same documents render within the tool's own limits.
TEST_P(CostlyDocument, IsRefusedBeyondTheLimits) {
  StringSink out;
  const Expected<> rendered = renderMarkdown(GetParam().markdown, out, kSmallLimits);
  ASSERT_FALSE(rendered);
  EXPECT_EQ(rendered.error().message, GetParam().message);
  EXPECT_EQ(out.text, "");
  StringSink within;
  EXPECT_TRUE(renderMarkdown(GetParam().markdown, within));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CostlyDocument,
    testing::ValuesIn(std::vector<CostlyCase>{
        {"LongerThanAllowed", std::string((std::size_t{1} << 20) + 1, 'a'),
         "Markdown 文档过大（超过 1 MiB）"},
        // A node for every character.
        {"Ampersands", std::string(20000, '&'), "Markdown 文档过于复杂，预览所需内存超过 1 MiB"},
        {"Brackets", std::string(20000, '['), "Markdown 文档过于复杂，预览所需内存超过 1 MiB"},
        // A long address repeated by every link to its reference: a small text, a large result.
        {"RepeatedReference",
         "[x]: /" + std::string(20000, 'u') + "\n\n" +
             [] {
               std::string links;
               for (int i = 0; i < 100; ++i) links += "[x]";
               return links;
             }(),
         "Markdown 文档过于复杂，预览所需内存超过 1 MiB"},
    }),
    [](const testing::TestParamInfo<CostlyCase>& param) { return std::string(param.param.name); });

// Raw HTML is rewritten after the parse, outside the budget's jumps; documents of every size
// around the limit render or are refused, and none ends the process.
TEST(CostlyDocument, IsRefusedOrRenderedWhereverTheLimitFalls) {
  bool rendered = false;
  bool refused = false;
  for (std::size_t tags = 250; tags <= 8000; tags += 250) {
    std::string document;
    for (std::size_t i = 0; i < tags; ++i) document += "<b>";
    StringSink out;
    const Expected<> result = renderMarkdown(document, out, kSmallLimits);
    if (result) {
      rendered = true;
    } else {
      refused = true;
      EXPECT_EQ(result.error().message, "Markdown 文档过于复杂，预览所需内存超过 1 MiB");
    }
  }
  EXPECT_TRUE(rendered && refused);
}

TEST(CostlyDocument, AnOrdinaryDocumentRendersWithinTheSmallLimits) {
  std::string document;
  for (int i = 0; i < 200; ++i)
    document += "# Part\n\nSome *text* with a [link](https://e.example).\n\n";
  StringSink out;
  EXPECT_TRUE(renderMarkdown(document, out, kSmallLimits));
  EXPECT_NE(out.text.find("<h1>Part</h1>"), std::string::npos);
}

struct ScanCase {
  std::string markdown;
  bool mayNeedRules;
};

void PrintTo(const ScanCase& c, std::ostream* out) { *out << quoted(c.markdown); }

class MayNeedRules : public testing::TestWithParam<ScanCase> {};

// Every document that holds raw HTML, an image or an address with another scheme must take the
// pass over the tree; plain prose, code and web links may skip it.
TEST_P(MayNeedRules, FindsEveryConstructTheRulesChange) {
  EXPECT_EQ(mayNeedRules(GetParam().markdown), GetParam().mayNeedRules);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MayNeedRules,
    testing::ValuesIn(std::vector<ScanCase>{
        {"# Title\n\n*a* `1 < 2 && x` [w](https://e.example) www.e.example a@e.example", false},
        {"[m](MAILTO:a@e.example) [t](tel:1) [r](x.html) | --: |", false},
        {"<b>", true},
        {"</b>", true},
        {"<!-- c -->", true},
        {"<?php", true},
        {"<javascript:x>", true},
        {"![a](b.png)", true},
        {"[a](javascript:x)", true},
        {"[a]: vbscript:x", true},
        {"[a](java\\-script:x)", true},
        {"[a](javascript&#58;x)", true},
        {"[a](javascript&colon;x)", true},
        {"ftp://e.example", true},
        {"xhttp://e.example", true},
        {"--ftp://e.example", true},
    }));

}  // namespace
}  // namespace quillbarn
