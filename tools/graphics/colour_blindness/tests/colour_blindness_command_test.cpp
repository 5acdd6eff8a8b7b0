#include "tools/graphics/colour_blindness/colour_blindness_command.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

TEST(Simulate, CommandRepliesWithBothColours) {
  const CommandReply reply =
      invokeCommand("colour_blindness_simulate", R"({"colour":"#FF0000","type":"deuteranopia"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(reply.text, R"({"original":[255,0,0],"simulated":[159,179,0]})");
}

}  // namespace
}  // namespace quillbarn
