#include "tools/formatters/css_format/css_format.h"

#include <optional>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tools/formatters/testing/formatter_case.h"

namespace quillbarn {
namespace {

class CssFormat : public testing::TestWithParam<FormatterCase> {};

TEST_P(CssFormat, PutsOneDeclarationPerLine) {
  expectCase(formatCss, GetParam());
  expectIdempotent(formatCss, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CssFormat,
    testing::ValuesIn(std::vector<FormatterCase>{
        {".foo{color:red;background:blue}", ".foo {\n  color: red;\n  background: blue\n}", ""},
        {".foo { color: red; background: blue; }", ".foo {\n  color: red;\n  background: blue;\n}",
         ""},
        {".a{x:1}.b{y:2}", ".a {\n  x: 1\n}\n\n.b {\n  y: 2\n}", ""},
        {"a{b:}", "a {\n  b:\n}", ""},
        {"h1,h2 ,\n h3{margin:0 auto;color : rgba(0,0,0,.5)}",
         "h1, h2 , h3 {\n  margin: 0 auto;\n  color: rgba(0, 0, 0, .5)\n}", ""},
        // Selectors keep their colons; only a declaration's first colon gets its space.
        {"a:hover,a::before,li:not(.x):nth-child(2n+1){background:url(http://x/a;b,c.png);"
         "filter:progid:DX}",
         "a:hover, a::before, li:not(.x):nth-child(2n+1) {\n  background: url(http://x/a;b,c.png);"
         "\n  filter: progid:DX\n}",
         ""},
        // Strings and comments are opaque.
        {"a::after{content:\"a;b{c}:d\\\"\" ;font-family:'x,y'}",
         "a::after {\n  content: \"a;b{c}:d\\\"\";\n  font-family: 'x,y'\n}", ""},
        {"/* head; {x} */\na{/* one;\n two */color:red; /* tail */}",
         "/* head; {x} */\na {\n  /* one;\n two */\n  color: red; /* tail */\n}", ""},
        // A comment at the end of a declaration's line stays there; one empty line stays where
        // the text had one or more between statements, but not at the start of a block.
        {"html {\n  line-height: 1.15; /* 1 */\n  -webkit-text-size-adjust: 100%; /* 2 */\n}\n\n\n"
         "/**\n * Sections\n */\n\nbody {\n\n  margin: 0;\n\n\n  padding: 0;\n}\n/* c "
         "*/\nmain{x:1}",
         "html {\n  line-height: 1.15; /* 1 */\n  -webkit-text-size-adjust: 100%; /* 2 */\n}\n\n"
         "/**\n * Sections\n */\n\nbody {\n  margin: 0;\n\n  padding: 0;\n}\n\n/* c */\nmain {\n  "
         "x: 1\n}",
         ""},
        {"a{x:1;\n/* own line */\ny:2}", "a {\n  x: 1;\n  /* own line */\n  y: 2\n}", ""},
        {"}\n\nb;{}", "}\n\nb;\n{\n}", ""},
        // An empty custom property keeps its space, which older engines need.
        {".btn{--x: ;--y:;--z:\n}", ".btn {\n  --x: ;\n  --y:;\n  --z: \n}", ""},
        {"a{color:/* c */red}", "a {\n  color: /* c */red\n}", ""},
        // Nested blocks go one level deeper each.
        {"@media (min-width:600px){@supports (display:grid){.a{display:grid}.b{x:1}}}.c{y:2}",
         "@media (min-width:600px) {\n  @supports (display:grid) {\n    .a {\n      display: "
         "grid\n    "
         "}\n\n    .b {\n      x: 1\n    }\n  }\n}\n\n.c {\n  y: 2\n}",
         ""},
        {"@import url(a.css);@charset \"utf-8\";a{b:c}",
         "@import url(a.css);\n@charset \"utf-8\";\na {\n  b: c\n}", ""},
        {".a{&:hover{color:red}}", ".a {\n  &:hover {\n    color: red\n  }\n}", ""},
        {"@binding-set e{bind \"<ctrl>b\"{\"move\" (a, -1)};bind \"x\"{\"y\" ()};}",
         "@binding-set e {\n  bind \"<ctrl>b\" {\n    \"move\" (a, -1)\n  };\n\n  bind \"x\" {\n"
         "    \"y\" ()\n  };\n}",
         ""},
        // Unbalanced braces and unclosed strings or comments do no harm.
        {"}a{b:c", "}\n\na {\n  b: c", ""},
        {"a{content:\"x;y", "a {\n  content: \"x;y", ""},
        // url( after wide white space is still the url function, and after a name it is not.
        {"a{b:\xE2\x80\x80url(});c}", "a {\n  b: url(});\n  c\n}", ""},
        {"a{b:myurl(x;y)}", "a {\n  b: myurl(x;\n  y)\n}", ""},
        {"/* only", "/* only", ""},
        {"\n\t ", "", "请输入 CSS"},
    }));

class CssMinify : public testing::TestWithParam<FormatterCase> {};

TEST_P(CssMinify, WritesCompactlyWithoutComments) {
  expectCase(minifyCss, GetParam());
  expectIdempotent(minifyCss, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CssMinify,
    testing::ValuesIn(std::vector<FormatterCase>{
        {".foo { color: red; background: blue; }", ".foo{color:red;background:blue;}", ""},
        {"a:hover, a::before { margin: 0 auto; }", "a:hover, a::before{margin:0 auto;}", ""},
        {"/* c */\n.a {\n  x : 1 ;\n}\n\n.b { y: 2 }", ".a{x :1 ;}.b{y:2}", ""},
        // Strings keep their inside, comments included; a comment still separates words.
        {"a::after { content: \"a  /* b */  c\"; margin: 1px/**/2px }",
         "a::after{content:\"a  /* b */  c\";margin:1px 2px}", ""},
        {"a { background: url( x.png ) }", "a{background:url( x.png )}", ""},
        {"/* only a comment */", "", ""},
        {"a { b: c }  /* never  closed", "a{b:c}/* never  closed", ""},
        {".btn { --x: ; --y:; --z:\n} a{--w: red; b: ;}", ".btn{--x: ;--y:;--z: }a{--w:red;b:;}",
         ""},
        {"\xC2\xA0", "", "请输入 CSS"},
    }));

TEST(CssFormatLimits, RefusesAnIndentationBombBeforeWritingAnything) {
  std::string deep;
  for (int i = 0; i < 40000; ++i) deep += "a{";
  StringSink out;
  const std::optional<std::string> message = messageOf(formatCss(deep, out));
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "格式化结果过大（超过 1 GiB）");
  EXPECT_EQ(out.text, "");
  EXPECT_TRUE(minifyCss(deep, out));
}

}  // namespace
}  // namespace quillbarn
