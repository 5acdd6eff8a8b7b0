/*
 * Calls case_convert by name through invokeCommand: a known mode returns a quoted JSON string, an
 * unknown one the bare message listing the valid keys.
 */
#include "tools/text/case_convert/case_convert_command.h"

#include <gtest/gtest.h>

namespace quillbarn {
namespace {

TEST(CaseConvertCommand, NamesAnUnknownMode) {
  EXPECT_EQ(invokeCommand("case_convert", R"({"text":"a","mode":"upper"})").text, R"("A")");
  const CommandReply reply = invokeCommand("case_convert", R"({"text":"a","mode":"kebab"})");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.text, "未知的转换方式: kebab（可选 upper、lower、title、camel、snake）");
}

}  // namespace
}  // namespace quillbarn
