/*
 * Fixes the text_stats reply as a whole, labels and order included.
 */
#include "tools/text/text_stats/text_stats_command.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

TEST(TextStatsCommand, RepliesWithTheLabelledFiguresInDisplayOrder) {
  // The 14 characters include one space and one line feed, hence 12 without white space.
  EXPECT_EQ(invokeCommand("text_stats", R"({"text":"Hello, 世界!\n123"})").text,
            R"([{"label":"总字符数","value":14},{"label":"不含空格","value":12},)"
            R"({"label":"单词数","value":3},{"label":"行数","value":2},)"
            R"({"label":"中文字数","value":2},{"label":"数字数","value":3},)"
            R"({"label":"标点符号","value":2}])");
}

}  // namespace
}  // namespace quillbarn
