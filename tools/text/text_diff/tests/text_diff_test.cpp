#include "tools/text/text_diff/text_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// Rows written as "  line", "- line", "+ line".
std::vector<std::string> rowTexts(const LineDiff& diff) {
  std::vector<std::string> rows;
  for (const DiffRow& row : diff.rows) {
    const char* prefix = row.kind == RowKind::kSame      ? "  "
                         : row.kind == RowKind::kRemoved ? "- "
                                                         : "+ ";
    rows.push_back(prefix + std::string(row.line));
  }
  return rows;
}

struct Case {
  std::string a;
  std::string b;
  std::vector<std::string> rows;
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.a) << " vs " << quoted(c.b); }

class DiffLines : public testing::TestWithParam<Case> {};

TEST_P(DiffLines, AlignsTheLines) {
  const LineDiff diff = diffLines(GetParam().a, GetParam().b);
  EXPECT_EQ(rowTexts(diff), GetParam().rows);
  const auto count = [&](char sign) {
    return static_cast<std::size_t>(
        std::count_if(GetParam().rows.begin(), GetParam().rows.end(),
                      [&](const std::string& row) { return row[0] == sign; }));
  };
  EXPECT_EQ(diff.added, count('+'));
  EXPECT_EQ(diff.removed, count('-'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiffLines,
    testing::ValuesIn(std::vector<Case>{
        {"", "", {"  "}},
        {"a\nb", "a\nb", {"  a", "  b"}},
        // One inserted line is one added row; the lines after it stay unchanged.
        {"a\nb\nc", "x\na\nb\nc", {"+ x", "  a", "  b", "  c"}},
        {"a\nb\nc", "a\nc", {"  a", "- b", "  c"}},
        // A change: its removed rows, then its added rows.
        {"a\nb\nc\nd", "a\nx\ny\nd", {"  a", "- b", "- c", "+ x", "+ y", "  d"}},
        // A final line feed leaves an empty last line.
        {"a\n", "a", {"  a", "- "}},
        {"", "a", {"- ", "+ a"}},
        // Case and trailing spaces count.
        {"Line\nend ", "line\nend", {"- Line", "- end ", "+ line", "+ end"}},
        {"x\r\ny", "x\ny", {"- x\r", "+ x", "  y"}},
        // Repeated lines: the longest common subsequence, not the first match.
        {"a\nb\na\nb\na", "b\na\nb\na\nb", {"- a", "  b", "  a", "  b", "  a", "+ b"}},
        {"}\n}\n}", "}\nx\n}", {"  }", "- }", "+ x", "  }"}},
    }));

// The length of a longest common subsequence, by dynamic programming.
std::size_t lcsLength(const std::vector<std::string_view>& a,
                      const std::vector<std::string_view>& b) {
  std::vector<std::vector<std::size_t>> table(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      table[i][j] = a[i - 1] == b[j - 1] ? table[i - 1][j - 1] + 1
                                         : std::max(table[i - 1][j], table[i][j - 1]);
    }
  }
  return table[a.size()][b.size()];
}

std::string randomText(std::mt19937& random, int maxLines, int alphabet) {
  std::string text;
  const int lines = std::uniform_int_distribution(0, maxLines)(random);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += '\n';
    text += static_cast<char>('a' + std::uniform_int_distribution(0, alphabet - 1)(random));
  }
  return text;
}

// The rows rebuild both texts, and every change lists its removed rows first.
void expectValidRows(const LineDiff& diff, std::string_view a, std::string_view b) {
  std::vector<std::string_view> rebuiltA, rebuiltB;
  for (std::size_t i = 0; i < diff.rows.size(); ++i) {
    const DiffRow& row = diff.rows[i];
    if (row.kind != RowKind::kAdded) rebuiltA.push_back(row.line);
    if (row.kind != RowKind::kRemoved) rebuiltB.push_back(row.line);
    if (i > 0) {
      ASSERT_FALSE(diff.rows[i - 1].kind == RowKind::kAdded && row.kind == RowKind::kRemoved)
          << quoted(a) << " vs " << quoted(b);
    }
  }
  ASSERT_EQ(rebuiltA, splitLines(a));
  ASSERT_EQ(rebuiltB, splitLines(b));
}

// Against random texts: valid rows, and as many unchanged rows as a longest common subsequence
// has lines.
TEST(DiffLinesProperties, KeepsALongestCommonSubsequence) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 3000; ++round) {
    const int alphabet = 1 + round % 6;
    const std::string a = randomText(random, 1 + round % 40, alphabet);
    const std::string b = randomText(random, 1 + round % 40, alphabet);
    const LineDiff diff = diffLines(a, b);
    expectValidRows(diff, a, b);
    const auto same = static_cast<std::size_t>(
        std::count_if(diff.rows.begin(), diff.rows.end(),
                      [](const DiffRow& row) { return row.kind == RowKind::kSame; }));
    ASSERT_EQ(same, lcsLength(splitLines(a), splitLines(b))) << quoted(a) << " vs " << quoted(b);
  }
}

// Long unlike texts built from a few repeated lines: the search stops early and splits where it
// got to; the rows must still be a valid comparison.
TEST(DiffLinesProperties, LongUnlikeTextsStillGiveValidRows) {
  std::mt19937 random(7);
  const std::string a = randomText(random, 30000, 3);
  const std::string b = randomText(random, 30000, 3);
  expectValidRows(diffLines(a, b), a, b);
}

}  // namespace
}  // namespace quillbarn
