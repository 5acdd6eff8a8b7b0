#include "tools/formatters/sql_format/sql_format.h"

#include <vector>

#include "tools/formatters/testing/formatter_case.h"

namespace quillbarn {
namespace {

class SqlFormat : public testing::TestWithParam<FormatterCase> {};

TEST_P(SqlFormat, LaysOutOneClausePerLine) {
  expectCase(formatSql, GetParam());
  expectIdempotent(formatSql, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlFormat,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"SELECT * FROM users WHERE id = 1", "SELECT * \nFROM users \nWHERE id = 1", ""},
        {"SELECT a, b FROM t1 LEFT JOIN t2 ON t1.id = t2.id WHERE a = 1 AND b = 2 ORDER BY a "
         "LIMIT 10",
         "SELECT a, b \nFROM t1 \nLEFT JOIN t2 \n  ON t1.id = t2.id \nWHERE a = 1 \n  AND b = 2 "
         "\nORDER BY a \nLIMIT 10",
         ""},
        {"INSERT INTO t VALUES(1)", "INSERT INTO t \n  VALUES(1)", ""},
        {"SET a = 1 OR b", "SET a = 1 \n  OR b", ""},
        {"SELECT COUNT(*) AS n FROM t GROUP BY x HAVING COUNT(*) > 1",
         "SELECT \nCOUNT(*) \nAS n \nFROM t \nGROUP BY x \nHAVING \nCOUNT(*) > 1", ""},
        {"x NOT IN (SELECT y FROM u)", "x NOT \nIN (\nSELECT y \nFROM u)", ""},
        {"e IS NOT NULL", "e IS \nNOT NULL", ""},
        {"a IS NULL", "a IS \nNULL", ""},
        // Multi-word keywords match across any white space and come out with one space.
        {"a\tORDER\n\n BY b", "a \nORDER BY b", ""},
        // Only whole upper-case words: ORDER is no OR, INNER no IN, col_FROM no FROM.
        {"select * from users", "select * from users", ""},
        {"INNER JOIN x col_FROM FROMx From", "INNER JOIN x col_FROM FROMx From", ""},
        {"名FROM表", "名\nFROM表", ""},
        // A line the user broke before a keyword keeps no trailing space.
        {"SELECT a\n  FROM t\n\tWHERE b\n  AND c", "SELECT a\nFROM t\nWHERE b\n  AND c", ""},
        {"SELECT a\r\nFROM t", "SELECT a\nFROM t", ""},
        // Literals, quoted identifiers and comments are opaque.
        {"SELECT 'FROM  here' FROM t", "SELECT 'FROM  here' \nFROM t", ""},
        {"SELECT 'it''s FROM' AS \"x FROM\", `y  AND`, [z OR] FROM t",
         "SELECT 'it''s FROM' \nAS \"x FROM\", `y  AND`, [z OR] \nFROM t", ""},
        {"SELECT a -- note FROM\n, b FROM t", "SELECT a -- note FROM\n, b \nFROM t", ""},
        {"SELECT a -- note\nAND b", "SELECT a -- note\n  AND b", ""},
        {"SELECT /* a\n\n  FROM */ b", "SELECT /* a\n\n  FROM */ b", ""},
        {"SELECT 'unclosed FROM t", "SELECT 'unclosed FROM t", ""},
        {"-- only comment", "-- only comment", ""},
        {" \n\t\xE3\x80\x80", "", "请输入 SQL"},
    }));

class SqlMinify : public testing::TestWithParam<FormatterCase> {};

TEST_P(SqlMinify, WritesOneLineWithoutComments) {
  expectCase(minifySql, GetParam());
  expectIdempotent(minifySql, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlMinify,
    testing::ValuesIn(std::vector<FormatterCase>{
        {"SELECT *\n  FROM users\n\tWHERE id = 1", "SELECT * FROM users WHERE id = 1", ""},
        {"SELECT a -- note\n, b FROM t", "SELECT a , b FROM t", ""},
        {"SELECT 'a--b' FROM t", "SELECT 'a--b' FROM t", ""},
        {"SELECT 'a  /* b */' , \"c -- d\" FROM t", "SELECT 'a  /* b */' , \"c -- d\" FROM t", ""},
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
