/*
 * Table-driven tests of encodeHtml and decodeHtml, followed by a check of the table of named
 * references. Rows built by encode and decode run one at a time through the parameterised test,
 * which hands them to expectOutcome. The last test reads namedReferences directly, so its result
 * does not depend on the decoder.
 */
#include "tools/encoders/html_escape/html_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/encoders/html_escape/named_references.h"
#include "tools/encoders/tests/text_case.h"

namespace quillbarn {
namespace {

class HtmlEscape : public testing::TestWithParam<TextCase> {};

TEST_P(HtmlEscape, ShowsTheResult) { expectOutcome(GetParam()); }

// The empty message at the end tells expectOutcome that the call must succeed and that its output
// must equal the result.
TextCase encode(std::string input, std::string result) {
  return {encodeHtml, "encode", std::move(input), std::move(result), ""};
}
TextCase decode(std::string input, std::string result) {
  return {decodeHtml, "decode", std::move(input), std::move(result), ""};
}

// Some literals are split to end a hex escape: in "\xA0b" the b would count as one more hex digit.
// The input with a NUL passes its length of 3, since a string made from the bare literal would
// stop at the NUL. In the long run the specials lie at bytes 0, 41 and 59, so in the first, third
// and fourth sixteen-byte blocks.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlEscape,
    testing::ValuesIn(std::vector<TextCase>{
        // Quotes and every other character stay.
        encode(R"(<div class="example">Hello & World</div>)",
               R"(&lt;div class="example"&gt;Hello &amp; World&lt;/div&gt;)"),
        encode("a\xC2\xA0"
               "b 'c' \xC2\xA9 中",
               "a&nbsp;b 'c' \xC2\xA9 中"),
        encode("&amp;", "&amp;amp;"),
        encode("", ""),
        // A long run with specials at its ends and across sixteen-byte blocks.
        encode(std::string("<").append(40, 'x').append("&").append(17, 'y').append(">"),
               std::string("&lt;").append(40, 'x').append("&amp;").append(17, 'y').append("&gt;")),
        encode("\xC2", "\xC2"),  // a cut sequence (from a file) passes through
        encode("\xED\xA0\x80", "\xED\xA0\x80"),

        decode("&lt;b&gt;", "<b>"),
        decode("<b>x</b></textarea>", "<b>x</b></textarea>"),
        decode("&amp;amp;", "&amp;"),
        decode("&#x4e2d;&#20013;", "中中"),
        decode("&copy 2024", "\xC2\xA9 2024"),
        decode("& alone", "& alone"),
        decode("&#0;", "\xEF\xBF\xBD"),
        // The longest name wins; legacy names need no ";", others do.
        decode("&notit;", "\xC2\xACit;"),
        decode("&notin;", "\xE2\x88\x89"),
        decode("&ampx", "&x"),
        decode("&hellip", "&hellip"),
        decode("&NotEqualTilde;", "\xE2\x89\x82\xCC\xB8"),
        decode("&nosuch;", "&nosuch;"),
        decode("&;&", "&;&"),
        // Numeric references: no digits, no semicolon, the replacements.
        decode("&#;&#x;&#xg", "&#;&#x;&#xg"),
        decode("&#65&#X41;&#x41x", "AAAx"),
        decode("&#128;&#x9F;&#x81;", "\xE2\x82\xAC\xC5\xB8\xC2\x81"),
        decode("&#xD800;&#x110000;&#99999999999999;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"),
        decode("&#x10FFFF;&#xFFFE;", "\xF4\x8F\xBF\xBF\xEF\xBF\xBE"),
        // NUL and line breaks, typed or made by references.
        decode(std::string("a\0b", 3),
               "a\xEF\xBF\xBD"
               "b"),
        decode("a\r\nb\rc\n", "a\nb\nc\n"),
        decode("&#13;&#10;|&#13;\n|&#13;\r\n|&#13;&#13;|\r&#10;", "\n|\n|\n|\n\n|\n\n"),
        decode("", ""),
        decode("\xED\xA0\x80&lt;", "\xED\xA0\x80<"),
    }));

TEST(NamedReferences, TheWholeTableSortedWithItsLegacyNames) {
  const auto table = namedReferences();
  // EXPECT rather than ASSERT: after a wrong size the order and the legacy count are still
  // checked.
  EXPECT_EQ(table.size(), 2231u);
  std::size_t legacy = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The first entry has no neighbour before it, and i - 1 would wrap around at 0. Strictly less
    // also rules out a name listed twice.
    if (i > 0) {
      EXPECT_LT(table[i - 1].name, table[i].name);
    }
    // back() needs a name that is not empty.
    if (table[i].name.back() != ';') ++legacy;
  }
  EXPECT_EQ(legacy, 106u);
}

}  // namespace
}  // namespace quillbarn
