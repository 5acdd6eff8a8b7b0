/*
 * Tests the scanner at two levels: scanSqlOpaque on its own, with the kind and length of the span
 * at byte 0, and tokenizeSql on short texts, with the token texts and the gaps between them.
 * Lengths are in bytes, not characters.
 */
#include "tools/formatters/sql_format/sql_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct OpaqueCase {
  std::string text;
  SqlOpaque kind;
  std::size_t length;  // of the span at the start of `text`
};

// GoogleTest finds this by the argument's namespace, so it must stay beside OpaqueCase; failures
// then show the SQL text.
void PrintTo(const OpaqueCase& c, std::ostream* out) { *out << quoted(c.text); }

class SqlOpaqueSpans : public testing::TestWithParam<OpaqueCase> {};

TEST_P(SqlOpaqueSpans, EndWhereTheDatabaseEndsThem) {
  const SqlOpaqueSpan span = scanSqlOpaque(GetParam().text, 0);
  EXPECT_EQ(span.kind, GetParam().kind);
  EXPECT_EQ(span.length, GetParam().length);
}

// The tag in `$名$x$名$` is 5 bytes, as 名 takes 3 in UTF-8, so the length is 5 + 1 + 5 = 11.
// Unclosed parts have the length of the whole text.
INSTANTIATE_TEST_SUITE_P(Cases, SqlOpaqueSpans,
                         testing::ValuesIn(std::vector<OpaqueCase>{
                             {"'it''s' x", SqlOpaque::kLiteral, 7},
                             {"'a\\' b", SqlOpaque::kLiteral,
                              4},  // a backslash is a plain character in '…'
                             {"E'a\\' FROM b' x", SqlOpaque::kLiteral, 13},
                             {"e'\\\\' x", SqlOpaque::kLiteral, 5},
                             {"E'it''s' x", SqlOpaque::kLiteral, 8},
                             {"E'never \\' closed", SqlOpaque::kLiteral, 17},
                             {"E x", SqlOpaque::kNone, 0},
                             {"$$a -- b$$ x", SqlOpaque::kLiteral, 10},
                             {"$body$ $$ inner $$ $body$;", SqlOpaque::kLiteral, 25},
                             {"$名$x$名$", SqlOpaque::kLiteral, 11},
                             {"$a$ $b$ never closed", SqlOpaque::kLiteral, 20},
                             {"$1 + $2", SqlOpaque::kNone, 0},
                             {"$a b$", SqlOpaque::kNone, 0},
                             {"$", SqlOpaque::kNone, 0},
                             {"-- note\nx", SqlOpaque::kLineComment, 7},
                             {"/* a */ x", SqlOpaque::kBlockComment, 7},
                             {"/* open", SqlOpaque::kOpenComment, 7},
                         }));

// Inside a word neither E' nor $ opens a literal: TYPE'x' is the word TYPE before '…', and a$$b
// one name.
TEST(SqlTokens, ReadWordsWholeAndLiteralsOpaque) {
  std::vector<std::string> texts;
  for (const SqlToken& token :
       tokenizeSql("TYPE'x' a$$b$$ 名FROM表 E'\\'';x\xE3\x80\x80y\xE3\x80\x80$$ $$")) {
    texts.emplace_back(token.text);
  }
  // U+3000 parts `x` from `y` although its bytes pass as word bytes, and the `$$` after it opens a
  // literal because no word precedes.
  EXPECT_EQ(texts, (std::vector<std::string>{"TYPE", "'x'", "a$$b$$", "名FROM表", "E'\\''", ";",
                                             "x", "y", "$$ $$"}));
}

TEST(SqlTokens, CountLineBreaksInTheGapBefore) {
  const std::vector<SqlToken> tokens = tokenizeSql("a \r\n\rb\xE2\x80\xA8 c  d");
  ASSERT_EQ(tokens.size(), 4u);
  // The gap before `b` is a space, CR LF and CR: the pair counts once, which makes 2. Before `c`,
  // U+2028 counts as 1.
  EXPECT_EQ(tokens[1].breaksBefore, 2);
  EXPECT_EQ(tokens[2].breaksBefore, 1);
  EXPECT_EQ(tokens[3].breaksBefore, 0);
  EXPECT_EQ(tokens[3].gap(), "  ");
}

}  // namespace
}  // namespace quillbarn
