/*
 * Runs the greet command through runCommand on JSON argument text and compares the replies. A good
 * call must give the greeting as a JSON string; a bad one must fail with the exact message for its
 * fault.
 */
#include "core/command.h"

#include <gtest/gtest.h>

#include "core/greet.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

CommandReply runGreet(std::string_view args) { return runCommand("greet", args, greet); }

TEST(Greet, AddressesTheNameAndSaysTheHostSentIt) {
  const CommandReply reply = runGreet(R"({"name":"小明"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  // The reply is itself JSON, so the quotes are part of the expected text.
  EXPECT_EQ(reply.text, "\"你好，小明！这是来自匠匣宿主程序的问候。\"");
}

TEST(Greet, KeepsALoneSurrogateOfTheNameAsAnEscape) {
  // In a raw string the escape reaches the JSON parser undecoded; the reply must spell it in lower
  // case.
  const CommandReply reply = runGreet(R"({"name":"\uD800x"})");
  ASSERT_TRUE(reply.ok) << reply.text;
  EXPECT_NE(reply.text.find("\\ud800x"), std::string::npos) << reply.text;
}

struct RejectedCall {
  const char* args;
  const char* message;
};

void PrintTo(const RejectedCall& call, std::ostream* os) { *os << quoted(call.args); }

class GreetRejects : public testing::TestWithParam<RejectedCall> {};

TEST_P(GreetRejects, WithAMessageNamingTheFault) {
  const CommandReply reply = runGreet(GetParam().args);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.text, GetParam().message);
}

// A null name counts as the wrong type, not as missing. The last text is eight characters long, so
// its end is reported at column 9.
INSTANTIATE_TEST_SUITE_P(BadArguments, GreetRejects,
                         testing::ValuesIn(std::vector<RejectedCall>{
                             {"{}", "命令 greet 缺少参数 name"},
                             {R"({"nom":"x"})", "命令 greet 缺少参数 name"},
                             {R"({"name":42})", "命令 greet 的参数 name 必须是字符串"},
                             {R"({"name":null})", "命令 greet 的参数 name 必须是字符串"},
                             {R"(["name"])", "命令 greet 的参数必须是 JSON 对象"},
                             {R"("x")", "命令 greet 的参数必须是 JSON 对象"},
                             {R"({"name":)",
                              "命令 greet 的参数不是有效的 JSON: 第 1 行第 9 列：文本意外结束"},
                         }));

}  // namespace
}  // namespace quillbarn
