/*
 * Invokes the colour command by name with JSON arguments and compares the whole reply text, so key
 * order and spacing count too.
 */
#include "tools/graphics/colour_picker/colour_picker_command.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

TEST(Analyse, CommandRepliesWithBothNotations) {
  const CommandReply reply = invokeCommand("colour_picker_analyse", R"({"colour":"#4f46e5"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_EQ(reply.text, R"j({"hex":"#4f46e5","rgb":"rgb(79, 70, 229)"})j");
}

}  // namespace
}  // namespace quillbarn
