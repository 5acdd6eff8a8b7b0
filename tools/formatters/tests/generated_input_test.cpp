// Every formatter's output, formatted again, comes back unchanged (and likewise for minify), on
// inputs pieced together at random from fragments of each language: keywords, quotes, comments,
// brackets and white space in every arrangement a hand-written table would miss.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/command.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tools/formatters/css_format/css_format.h"
#include "tools/formatters/html_format/html_format.h"
#include "tools/formatters/sql_format/sql_format.h"
#include "tools/formatters/xml_format/xml_format.h"

namespace quillbarn {
namespace {

using Generator = std::function<std::string(std::mt19937&)>;

// One row of the test table, filled by position in the initialisers below, so a new field belongs
// after these or each row changes meaning. Rows that leave out the last field get input that may
// be refused.
struct Language {
  const char* name;
  TextOperation format;
  TextOperation minify;
  Generator generate;
  bool wellFormed = false;  // every generated input must be accepted
};

// Up to 40 fragments in any order.
Generator soup(std::vector<std::string_view> fragments) {
  // The closure owns the vector, but the views in it point to the caller's characters; string
  // literals, as used below, outlive it. The list must not be empty, or size() - 1 wraps round and
  // the pick reads past the end.
  return [fragments = std::move(fragments)](std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    std::string text;
    // The length is drawn once, before the picks. Nothing is put between fragments, so "'", "x"
    // and "--" give "'x--": words run together, and quotes and comments may stay open to the end.
    for (int n = std::uniform_int_distribution<int>(1, 40)(random); n > 0; --n) {
      text += fragments[pick(random)];
    }
    return text;
  };
}

// A well-formed element of random content: child elements, text, white space, comments,
// instructions and CDATA sections, nested up to `depth` levels.
void element(std::mt19937& random, int depth, std::string& out) {
  static constexpr std::string_view kNames[] = {"a", "b", "n:c", "d"};
  // Text, references and CDATA stop the XML writer from laying out the element around them; white
  // space, comments, instructions and empty elements do not. Drawing from both kinds gives
  // laid-out and mixed content, and neighbouring white space leaves join into longer runs.
  static constexpr std::string_view kLeaves[] = {"text",
                                                 "&amp;&#60;",
                                                 " ",
                                                 "\n  ",
                                                 "\n\t",
                                                 "<!-- c -->",
                                                 "<?p d?>",
                                                 "<![CDATA[ <x> ]]>",
                                                 "<e/>",
                                                 "<f x='1 &quot;'/>",
                                                 "<g xml:space='preserve'> <h/> </g>",
                                                 "<i></i>"};
  // The upper bound is written out, so it has to follow the number of names.
  const std::string_view name = kNames[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
  out += "<";
  out += name;
  // Each such element declares the prefix itself, even inside another one, because the XML
  // formatter refuses an undeclared prefix.
  if (name == "n:c") out += " xmlns:n='urn:n'";
  out += ">";
  for (int n = std::uniform_int_distribution<int>(0, 5)(random); n > 0; --n) {
    // At depth 0 only leaves are added, which ends the recursion; above that, about one turn in
    // three nests. A count of 0 leaves "<a></a>", which the XML formatter shortens to "<a/>".
    if (depth > 0 && std::uniform_int_distribution<int>(0, 2)(random) == 0) {
      element(random, depth - 1, out);
    } else {
      out += kLeaves[std::uniform_int_distribution<std::size_t>(0, std::size(kLeaves) - 1)(random)];
    }
  }
  out += "</";
  out += name;
  out += ">";
}

std::string document(std::mt19937& random) {
  // XML allows the declaration only at the very start, so it goes in before the root element.
  std::string text =
      std::uniform_int_distribution<int>(0, 1)(random) ? "<?xml version='1.0'?>\n" : "";
  // Depth 4 allows five levels of these elements, 4 down to 0; a leaf may add its own inside the
  // last.
  element(random, 4, text);
  return text;
}

// GoogleTest finds this by argument-dependent lookup and shows the name in place of the struct's
// bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class GeneratedInput : public testing::TestWithParam<Language> {};

TEST_P(GeneratedInput, FormatsAndMinifiesAgainToItself) {
  const Language& language = GetParam();
  // Each language starts from the same seed, so a failure comes back on the next run, and the two
  // rows that share a generator see the same documents. Adding a row does not shift another's
  // input, but changing a fragment list changes that row's.
  std::mt19937 random(20261215);
  for (int round = 0; round < 3000; ++round) {
    const std::string input = language.generate(random);
    for (const TextOperation operation : {language.format, language.minify}) {
      StringSink once;
      const std::optional<std::string> message = messageOf(operation(input, once));
      if (language.wellFormed) {
        // The message is dereferenced only on failure, when it is known to be there.
        ASSERT_FALSE(message) << *message << "\n" << quoted(input);
      }
      // Refused input has no result to compare, and empty output cannot go round again, since a
      // formatter may refuse empty text as formatXml does.
      if (message || once.text.empty()) continue;
      StringSink twice;
      // Output has to be accepted as input before the texts are compared. A failed assertion ends
      // the test for this language, so later rounds do not run.
      ASSERT_TRUE(operation(once.text, twice)) << quoted(input);
      ASSERT_EQ(twice.text, once.text) << quoted(input);
    }
  }
}

// The HTML operations run twice: on well-formed documents they must accept, and on loose tags they
// may refuse.
INSTANTIATE_TEST_SUITE_P(
    Languages, GeneratedInput,
    testing::Values(
        Language{"SQL", formatSql, minifySql, soup({"SELECT",   "FROM",
                                                    "AND",      "ON",
                                                    "ORDER",    "BY",
                                                    "NOT NULL", "NULL",
                                                    "IN",       "x",
                                                    "t1",       "名",
                                                    "(",        ")",
                                                    ",",        "'",
                                                    "''",       "'a b'",
                                                    "\"",       "`",
                                                    "[",        "]",
                                                    "--",       "-- c",
                                                    "/*",       "*/",
                                                    "/* c */",  " ",
                                                    "  ",       "\n",
                                                    "\n  ",     "\t",
                                                    "\xC2\xA0", "\xE3\x80\x80",
                                                    "\r\n"})},
        Language{"XML", formatXml, minifyXml, document, true},
        Language{"HTML made of XML", formatHtml, minifyHtml, document, true},
        Language{"HTML", formatHtml, minifyHtml,
                 soup({"<div>",     "</div>",     "<p>",
                       "</p>",      "<br>",       "<img src='a>b'/>",
                       "<li>",      "</ul>",      "<ul>",
                       "<pre>",     "</pre>",     "<script>",
                       "</script>", "<textarea>", "</textarea>",
                       "text",      "a < b",      "<",
                       ">",         "<!-- c -->", "<!DOCTYPE html>",
                       "\"",        " ",          "  ",
                       "\n",        "\n    ",     "\t"})},
        Language{"CSS", formatCss, minifyCss,
                 soup({".a",       "a:hover", "::before", "{",          "}",      ";",
                       ":",        ",",       "color",    "red",        "0 auto", "@media (x:1)",
                       "\"s;{}\"", "'q'",     "\\\"",     "/* c; } */", "/*",     "*/",
                       "url(a;b)", "url(",    ")",        "(",          " ",      "  ",
                       "\n",       "\n  ",    "\t",       "!important", "&"})}));

}  // namespace
}  // namespace quillbarn
