/*
 * Runs the text_diff command by name with JSON arguments and compares the whole reply as a string,
 * so key order, summary wording and row order are all fixed here.
 */
#include "tools/text/text_diff/text_diff_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillbarn {
namespace {

struct Call {
  std::string args;
  std::string reply;
};

void PrintTo(const Call& call, std::ostream* out) { *out << call.args; }

class TextDiffCommand : public testing::TestWithParam<Call> {};

TEST_P(TextDiffCommand, RepliesWithTheSummaryAndTheRows) {
  const CommandReply reply = invokeCommand("text_diff", GetParam().args);
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.text, GetParam().reply);
}

// In the second call b splits into x, the two lines of a, and an empty line left by its final line
// feed: two added rows, none removed.
INSTANTIATE_TEST_SUITE_P(
    Calls, TextDiffCommand,
    testing::ValuesIn(std::vector<Call>{
        {R"({"a":"","b":""})",
         R"({"summary":"两段文本相同","added":0,"removed":0,"rows":[["same",""]]})"},
        {R"({"a":"a\n<b>","b":"x\na\n<b>\n"})",
         R"({"summary":"新增 2 行，删除 0 行","added":2,"removed":0,)"
         R"("rows":[["added","x"],["same","a"],["same","<b>"],["added",""]]})"},
        {R"({"a":"old","b":"new"})", R"({"summary":"新增 1 行，删除 1 行","added":1,"removed":1,)"
                                     R"("rows":[["removed","old"],["added","new"]]})"},
    }));

TEST(TextDiffCommandArguments, NeedsBothTexts) {
  EXPECT_EQ(invokeCommand("text_diff", R"({"a":""})").text, "命令 text_diff 缺少参数 b");
}

}  // namespace
}  // namespace quillbarn
