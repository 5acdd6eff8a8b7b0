#include "tools/graphics/svg_preview/svg_preview_command.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

TEST(SvgPreview, CommandRepliesWithTheTrimmedText) {
  const CommandReply reply = invokeCommand("svg_preview", R"({"text":"  <svg/>\n"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(reply.text, R"("<svg/>")");
  EXPECT_EQ(invokeCommand("svg_preview", R"({"text":" "})").text, "请输入 SVG 代码");
}

}  // namespace
}  // namespace quillbarn
