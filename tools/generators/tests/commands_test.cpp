// The generators' bridge commands: arguments checked, results and messages as the views get them.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/json/json.h"
#include "core/text/base64.h"
#include "tests/support/command_call.h"

namespace quillbarn {
namespace {

class GeneratorCommand : public testing::TestWithParam<CommandCall> {};

// Each call names the command, its arguments as JSON, whether it succeeds and the expected reply.
// For a success that is JSON, which is why the hashes carry quotation marks, and for a failure the
// bare message.
TEST_P(GeneratorCommand, RepliesWithTheResultOrTheMessage) { expectReply(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Calls, GeneratorCommand,
    testing::ValuesIn(std::vector<CommandCall>{
        {"hash_text", R"({"text":"abc","algorithm":"md5"})", true,
         R"("900150983cd24fb0d6963f7d28e17f72")"},
        {"hash_text", R"({"text":"\ud800x","algorithm":"sha256"})", true,
         R"("a87ce46793cc659b79bd187e998f8488635f707d5be0957e1d565981efd2b04b")"},
        {"hash_text", R"({"text":"","algorithm":"sha1"})", false, "请输入要计算哈希的文本"},
        {"hash_text", R"({"text":"a","algorithm":"crc32"})", false, "不支持的哈希算法: crc32"},
        {"hash_text", R"({"algorithm":"md5"})", false, "命令 hash_text 缺少参数 text"},
        {"password_generate",
         R"({"length":16,"upper":false,"lower":false,"digits":false,"symbols":false})", false,
         "请至少选择一种字符类型"},
        {"password_generate",
         R"({"length":3,"upper":true,"lower":true,"digits":true,"symbols":true})", false,
         "命令 password_generate 的参数 length 必须是 4 到 64 之间的整数"},
        {"password_generate",
         R"({"length":65,"upper":true,"lower":true,"digits":true,"symbols":true})", false,
         "命令 password_generate 的参数 length 必须是 4 到 64 之间的整数"},
        {"uuid_generate", R"({"count":0,"uppercase":false,"hyphens":true})", false,
         "命令 uuid_generate 的参数 count 必须是 1 到 20 之间的整数"},
        {"uuid_generate", R"({"count":21,"uppercase":false,"hyphens":true})", false,
         "命令 uuid_generate 的参数 count 必须是 1 到 20 之间的整数"},
        {"uuid_generate", R"({"count":2,"uppercase":"yes","hyphens":true})", false,
         "命令 uuid_generate 的参数 uppercase 必须是布尔值"},
        {"lorem_generate", R"({"mode":"lines","count":3})", false, "不支持的生成方式: lines"},
        {"lorem_generate", R"({"mode":"words","count":21})", false,
         "命令 lorem_generate 的参数 count 必须是 1 到 20 之间的整数"},
        {"qr_generate", R"({"text":" \u3000 "})", false, "请输入文本或链接"},
    }));

// The result of a command that succeeds, parsed.
json::ParseResult resultOf(const std::string& command, const std::string& args, std::string& text) {
  const CommandReply reply = invokeCommand(command, args);
  // An EXPECT, because the fatal ASSERT cannot be used in a function that returns a value. The
  // message of a failed command is printed with it.
  EXPECT_TRUE(reply.ok) << reply.text;
  // The JSON is parsed from the caller's string, which outlives this function as the reply does
  // not. Callers declare that string before the parse result, so it is also destroyed after it.
  text = reply.text;
  return json::parse(text);
}

TEST(GeneratorResults, PasswordOfTheAskedLengthFromTheCheckedClasses) {
  std::string text;
  const json::ParseResult parsed =
      resultOf("password_generate",
               R"({"length":64,"upper":false,"lower":false,"digits":true,"symbols":false})", text);
  ASSERT_TRUE(parsed.ok());
  // With digits as the only class asked for, a character from another class breaks the match. The
  // length of 64 is the largest allowed.
  EXPECT_TRUE(std::regex_match(parsed.document.root().string(), std::regex("[0-9]{64}")));
}

TEST(GeneratorResults, UuidsAsAnArray) {
  std::string text;
  const json::ParseResult parsed =
      resultOf("uuid_generate", R"({"count":20,"uppercase":true,"hyphens":false})", text);
  ASSERT_TRUE(parsed.ok());
  // Counted while iterating, so that an array that is too short fails instead of passing with
  // fewer UUIDs checked.
  int count = 0;
  for (const json::Value uuid : parsed.document.root().elements()) {
    ++count;
    // Without hyphens the version is the 13th digit and the variant the 17th, of 32 in all.
    EXPECT_TRUE(
        std::regex_match(uuid.string(), std::regex("[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}")));
  }
  EXPECT_EQ(count, 20);
}

TEST(GeneratorResults, LoremWords) {
  std::string text;
  const json::ParseResult parsed =
      resultOf("lorem_generate", R"({"mode":"words","count":1})", text);
  ASSERT_TRUE(parsed.ok());
  // A count of 1 leaves a single word, so neither a space nor a full stop may appear.
  EXPECT_TRUE(std::regex_match(parsed.document.root().string(), std::regex("[a-z]+")));
}

TEST(GeneratorResults, QrCodeAsABase64Png) {
  std::string text;
  const json::ParseResult parsed = resultOf("qr_generate", R"({"text":"匠匣"})", text);
  ASSERT_TRUE(parsed.ok());
  // Looks at the first member of the object, whose key is then checked to be the picture's.
  const json::Member png = *parsed.document.root().members().begin();
  EXPECT_EQ(png.key.string(), "png");
  const std::optional<std::string> bytes = decodeBase64(png.value.string());
  // decodeBase64 returns an optional, so it has to hold a value before the signature is read from
  // it.
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 8), "\x89PNG\r\n\x1A\n");
}

}  // namespace
}  // namespace quillbarn
