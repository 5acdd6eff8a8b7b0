/*
 * Tests the SQL formatter and minifier with tables of exact outputs, whole scripts read from disk
 * and inputs pieced together at random. The formatter tests all end in expectFormatted, which
 * checks rules that hold whatever the layout: the tokens are kept, no space stands at a line end,
 * and a second run changes nothing. The minifier tests check the table and the second run only,
 * since dropped comments would break a comparison of tokens.
 */
#include "tools/formatters/sql_format/sql_format.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/whitespace.h"
#include "tools/formatters/sql_format/tests/sql_meaning_kept.h"
#include "tools/formatters/testing/formatter_case.h"

namespace quillbarn {
namespace {

void expectFormatted(const std::string& input) {
  StringSink out;
  // Input that is refused, such as white space alone, leaves no output to check; its message is
  // tested by the table.
  if (!formatSql(input, out)) return;
  // A failed ASSERT inside this helper returns from the helper alone, so the two checks below
  // still run.
  expectMeaningKept(trimWhitespace(input), out.text);  // the tool reads the trimmed text
  // The search does not know tokens: a space before a line feed inside a literal or COPY rows
  // would fail as well, so inputs must not hold one there.
  EXPECT_EQ(out.text.find(" \n"), std::string::npos) << "white space at a line end:\n" << out.text;
  expectIdempotent(formatSql, input);
}

class SqlFormat : public testing::TestWithParam<FormatterCase> {};

TEST_P(SqlFormat, LaysOutOneClausePerLine) {
  expectCase(formatSql, GetParam());
  // The same row goes through the general checks too, which catches a wrong expected text that
  // loses a token or would format differently the second time.
  expectFormatted(GetParam().input);
}

// A row holds the input, the output and the error message, with one of the last two empty. The two
// lists of customer columns bracket the line limit: SELECT with its six columns is exactly 80
// characters and stays on one line, while `, x` makes 83 and splits it. 名FROM表 stays whole because
// non-ASCII bytes are word bytes, so FROM is no word of its own there. The last input is white
// space including U+3000, which leaves nothing to format, so a message is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlFormat,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"SELECT * FROM users WHERE id = 1", "SELECT *\nFROM users\nWHERE id = 1", ""},
        {"SELECT a, b FROM t1 LEFT JOIN t2 ON t1.id = t2.id WHERE a = 1 AND b = 2 ORDER BY a "
         "LIMIT 10",
         "SELECT a, b\nFROM t1\nLEFT JOIN t2 ON t1.id = t2.id\nWHERE a = 1\n  AND b = 2\nORDER BY "
         "a\nLIMIT 10",
         ""},
        {"INSERT INTO t VALUES(1)", "INSERT INTO t\nVALUES(1)", ""},
        // Function calls, AS and IN stay on their line; so do the words of other statements.
        {"SELECT COUNT(*) AS n FROM t GROUP BY x HAVING COUNT(*) > 1",
         "SELECT COUNT(*) AS n\nFROM t\nGROUP BY x\nHAVING COUNT(*) > 1", ""},
        {"SELECT COUNT(DISTINCT a), EXTRACT(YEAR FROM d) OVER (ORDER BY b) FROM t",
         "SELECT COUNT(DISTINCT a), EXTRACT(YEAR FROM d) OVER (ORDER BY b)\nFROM t", ""},
        {"SET a = 1 OR b", "SET a = 1 OR b", ""},
        {"GRANT SELECT, INSERT ON t TO u", "GRANT SELECT, INSERT ON t TO u", ""},
        {"CREATE OR REPLACE VIEW v AS SELECT a FROM t",
         "CREATE OR REPLACE VIEW v AS\nSELECT a\nFROM t", ""},
        {"a\tORDER\n\n BY b", "a ORDER BY b", ""},
        // Sub-queries and long conditions in parentheses are indented one level.
        {"x NOT IN (SELECT y FROM u)", "x NOT IN (\n  SELECT y\n  FROM u\n)", ""},
        {"SELECT a FROM t WHERE b IN (SELECT c FROM u WHERE d = 1) AND e = 2",
         "SELECT a\nFROM t\nWHERE b IN (\n  SELECT c\n  FROM u\n  WHERE d = 1\n)\n  AND e = 2", ""},
        {"SELECT a FROM t WHERE (a = 1 OR b = 2) AND c = 3",
         "SELECT a\nFROM t\nWHERE (a = 1 OR b = 2)\n  AND c = 3", ""},
        {"SELECT a FROM t WHERE x = 1 AND (first_condition = 'something quite long' OR "
         "second_condition = 'even longer')",
         "SELECT a\nFROM t\nWHERE x = 1\n  AND (\n    first_condition = 'something quite long'\n"
         "    OR second_condition = 'even longer'\n  )",
         ""},
        // The AND of BETWEEN, and those inside CASE, belong to their expression.
        {"SELECT a FROM t WHERE a BETWEEN 1 AND 2 AND b IS DISTINCT FROM c AND CASE WHEN d AND e "
         "THEN 1 END = 1",
         "SELECT a\nFROM t\nWHERE a BETWEEN 1 AND 2\n  AND b IS DISTINCT FROM c\n  AND CASE WHEN d "
         "AND e THEN 1 END = 1",
         ""},
        // A long list takes one item per line.
        {"SELECT customer_id, first_name, last_name, email_address, created_at, updated_at, x FROM "
         "c",
         "SELECT\n  customer_id,\n  first_name,\n  last_name,\n  email_address,\n  created_at,\n  "
         "updated_at,\n  x\nFROM c",
         ""},
        {"SELECT customer_id, first_name, last_name, email_address, created_at, updated_at FROM c",
         "SELECT customer_id, first_name, last_name, email_address, created_at, updated_at\nFROM c",
         ""},
        {"SELECT a, -- first\nb FROM t", "SELECT\n  a, -- first\n  b\nFROM t", ""},
        {"INSERT INTO c (customer_id, first_name, last_name, email_address, created_at, "
         "updated_at) "
         "VALUES (1, 2, 3, 4, 5, 6)",
         "INSERT INTO c (\n  customer_id,\n  first_name,\n  last_name,\n  email_address,\n  "
         "created_at,\n  updated_at\n)\nVALUES (1, 2, 3, 4, 5, 6)",
         ""},
        // Only whole upper-case words are keywords, and SQL without them keeps its layout.
        {"select * from users", "select * from users", ""},
        {"select a,\n       b  \r\nfrom t\n\n\n\nwhere x", "select a,\n       b\nfrom t\n\nwhere x",
         ""},
        {"e IS NOT NULL", "e IS NOT NULL", ""},
        {"INNER JOIN x col_FROM FROMx From", "INNER JOIN x col_FROM FROMx From", ""},
        {"名FROM表", "名FROM表", ""},
        {"SELECT a\n  FROM t\n\tWHERE b\n  AND c", "SELECT a\nFROM t\nWHERE b\n  AND c", ""},
        {"SELECT a\r\nFROM t", "SELECT a\nFROM t", ""},
        // Each statement on its own lines, one blank line between statements.
        {"SELECT 1;SELECT 2;\n\n\n-- three\n\n\nSELECT 3",
         "SELECT 1;\n\nSELECT 2;\n\n-- three\n\nSELECT 3", ""},
        {"SELECT 1; -- one\nselect 2 ;", "SELECT 1; -- one\n\nselect 2 ;", ""},
        // The rows of COPY … FROM STDIN are data, kept line for line up to \.
        {"COPY t (a, b) FROM stdin;  \n1\t  SELECT 'x\r\n\\.\nSELECT 1",
         "COPY t (a, b) FROM stdin;\n1\t  SELECT 'x\r\n\\.\n\nSELECT 1", ""},
        {"copy t from STDIN;\n\n1  WHERE\n", "copy t from STDIN;\n\n1  WHERE", ""},
        // Literals, quoted identifiers and comments are opaque.
        {"SELECT 'FROM  here' FROM t", "SELECT 'FROM  here'\nFROM t", ""},
        {"SELECT 'it''s FROM' AS \"x FROM\", `y  AND`, [z OR] FROM t",
         "SELECT 'it''s FROM' AS \"x FROM\", `y  AND`, [z OR]\nFROM t", ""},
        {"SELECT $$a  FROM\n b$$ AS x, $f$ WHERE $$ $f$ FROM t",
         "SELECT $$a  FROM\n b$$ AS x, $f$ WHERE $$ $f$\nFROM t", ""},
        {"SELECT E'a\\' FROM  b', $1 FROM t", "SELECT E'a\\' FROM  b', $1\nFROM t", ""},
        // Comments stay where they stood: after their code, or on a line of their own.
        {"SELECT a -- note FROM\n, b FROM t", "SELECT\n  a -- note FROM\n  , b\nFROM t", ""},
        {"SELECT a -- note\nAND b", "SELECT a -- note\n  AND b", ""},
        {"SELECT a\n  -- the table\nFROM t /* all */ WHERE b",
         "SELECT a\n-- the table\nFROM t /* all */\nWHERE b", ""},
        {"SELECT /* a\n\n  FROM */ b", "SELECT /* a\n\n  FROM */ b", ""},
        {"SELECT 'unclosed FROM t", "SELECT 'unclosed FROM t", ""},
        {"-- only comment", "-- only comment", ""},
        {" \n\t\xE3\x80\x80", "", "请输入 SQL"},
    }));

// A file that cannot be opened gives an empty string and no error, so callers have to check for
// that.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(QUILLBARN_SOURCE_DIR) +
                   "/tools/formatters/sql_format/tests/fixtures/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SqlFormatFixture : public testing::TestWithParam<std::string> {};

// Scripts in the style of PostgreSQL's: a schema, a report and a batch of changes.
TEST_P(SqlFormatFixture, LaysOutAScriptAsWritten) {
  const std::string input = fixture(GetParam() + ".sql");
  // Reports a missing or empty script here, before it can look like a failure of the formatter.
  ASSERT_FALSE(input.empty());
  StringSink out;
  ASSERT_TRUE(formatSql(input, out));
  // Compared byte for byte, so the ending of the `.formatted` file counts as well.
  EXPECT_EQ(out.text, fixture(GetParam() + ".formatted"));
  expectFormatted(input);
}

// Each name stands for two files, such as schema.sql and schema.formatted; a new script needs both
// and its name here.
INSTANTIATE_TEST_SUITE_P(Scripts, SqlFormatFixture, testing::Values("schema", "report", "changes"));

// Inputs pieced together at random from what SQL holds keep their meaning and format stably.
TEST(SqlFormatGenerated, KeepsMeaningAndFormatsStably) {
  // Parentheses and the comma are listed twice and so drawn twice as often. Nothing pairs them up,
  // and `COUNT(` opens one more, so unbalanced input is common. `\.` with its line feed can end
  // the rows that `COPY t FROM stdin` starts.
  const std::vector<std::string> pieces = {
      "SELECT",      "FROM",        "WHERE",
      "AND",         "OR",          "BETWEEN",
      "CASE",        "END",         "GROUP BY",
      "ORDER",       "BY",          "LEFT JOIN",
      "ON",          "WITH",        "AS",
      "INSERT INTO", "VALUES",      "UPDATE",
      "SET",         "UNION",       "CREATE TABLE",
      "select",      "from",        "a",
      "b.c",         "COUNT(",      "(",
      ")",           "(",           ")",
      ",",           ",",           ";",
      "=",           "<>",          "::",
      "'x  y'",      "E'\\' FROM'", "$$ -- $$",
      "$t$ ; $t$",   "\"q  r\"",    "-- c\n",
      "/* d */",     "/* e\n f */", "1",
      "名",          "$1",          "COPY t FROM stdin",
      "\\.\n",
  };
  // The empty gap lets pieces run together: `a` and `b.c` become `ab.c`, whose first word is `ab`.
  // The checks therefore compare the tokens of the whole input with those of the output, not the
  // pieces.
  const std::vector<std::string> gaps = {"", " ", "  ", "\n", "\n\n\n", "\t", " \r\n "};
  // The fixed seed repeats the same 400 inputs on each run. std::mt19937 yields the same numbers
  // with every standard library, and taking remainders avoids the distributions, whose results may
  // differ between them.
  std::mt19937 random(20270104);
  for (int round = 0; round < 400; ++round) {
    std::string input;
    // Gives 1 to 40 pieces, so the input is never empty.
    const std::size_t count = 1 + random() % 40;
    for (std::size_t i = 0; i < count; ++i) {
      input += pieces[random() % pieces.size()];
      input += gaps[random() % gaps.size()];
    }
    // Adds the input to the message of a failure inside this round; the checks themselves print
    // mainly the output.
    SCOPED_TRACE(quoted(input));
    expectFormatted(input);
  }
}

// Sub-queries nested deeper than twenty levels stay at the twentieth level's indentation.
TEST(SqlFormatNesting, IndentsNoDeeperThanTwentyLevels) {
  std::string input;
  for (int i = 0; i < 1000; ++i) input += "(SELECT ";
  input += "1" + std::string(1000, ')');
  StringSink out;
  ASSERT_TRUE(formatSql(input, out));
  // Twenty levels of two spaces make 40, so some SELECT must start a line at exactly that depth.
  EXPECT_NE(out.text.find("\n" + std::string(40, ' ') + "SELECT"), std::string::npos);
  // One space more anywhere in the output means that a level beyond the twentieth was indented.
  EXPECT_EQ(out.text.find(std::string(41, ' ')), std::string::npos);
  expectFormatted(input);
}

class SqlMinify : public testing::TestWithParam<FormatterCase> {};

TEST_P(SqlMinify, WritesOneLineWithoutComments) {
  expectCase(minifySql, GetParam());
  // For an input that gives an error or an empty result, such as a lone comment, this returns
  // without a second run.
  expectIdempotent(minifySql, GetParam().input);
}

// Only white space outside literals shrinks, so a string with a line feed keeps the output on two
// lines. In `a$$b  $$` the `$$` belongs to the word `a$$b`, so the two spaces after it are an
// ordinary gap and become one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlMinify,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"SELECT *\n  FROM users\n\tWHERE id = 1", "SELECT * FROM users WHERE id = 1", ""},
        {"SELECT a -- note\n, b FROM t", "SELECT a , b FROM t", ""},
        {"SELECT 'a--b' FROM t", "SELECT 'a--b' FROM t", ""},
        {"SELECT 'a  /* b */' , \"c -- d\" FROM t", "SELECT 'a  /* b */' , \"c -- d\" FROM t", ""},
        {"SELECT $$a -- b$$ AS x", "SELECT $$a -- b$$ AS x", ""},
        {"SELECT $fn$\n  a  /* b */\n$fn$ -- c\n, 1", "SELECT $fn$\n  a  /* b */\n$fn$ , 1", ""},
        {"SELECT E'a\\'  -- b' -- c\n, a$$b  $$", "SELECT E'a\\'  -- b' , a$$b $$", ""},
        {"/* -- */ SELECT 1", "SELECT 1", ""},
        // A comment separates the words around it, as the database reads them.
        {"SELECT a/*x*/FROM t", "SELECT a FROM t", ""},
        {"SELECT 'line\n  two'", "SELECT 'line\n  two'", ""},
        // An unclosed comment is no comment to remove: the text stays.
        {"SELECT  1 /* never  closed", "SELECT 1 /* never  closed", ""},
        {"-- only comment", "", ""},
        {"", "", "请输入 SQL"},
    }));

}  // namespace
}  // namespace quillbarn
