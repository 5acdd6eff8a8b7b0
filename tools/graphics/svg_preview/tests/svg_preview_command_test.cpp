/*
 * Runs the svg_preview command by name, checking the JSON quoting of its reply and the message for
 * blank input.
 */
#include "tools/graphics/svg_preview/svg_preview_command.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

TEST(SvgPreview, CommandRepliesWithTheTrimmedText) {
  const CommandReply reply = invokeCommand("svg_preview", R"({"text":"  <svg width='1'/>\n"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  // The reply is a JSON string, so the quotes of the inserted xmlns are escaped.
  EXPECT_EQ(reply.text, R"("<svg xmlns=\"http://www.w3.org/2000/svg\" width='1'/>")");
  EXPECT_EQ(invokeCommand("svg_preview", R"({"text":" "})").text, "请输入 SVG 代码");
}

}  // namespace
}  // namespace quillbarn
