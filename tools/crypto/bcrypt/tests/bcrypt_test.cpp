/*
 * Tests bcrypt from libxcrypt's raw output up to the command replies. Known vectors are first
 * computed through bcryptCrypt and then, where the password is one the tool accepts, verified
 * through verifyBcryptPassword. Tables of cases cover the parser, the messages and the commands,
 * and further tests make new hashes and check them. Those tests stay at costs 4 and 5 because each
 * step of the cost doubles the work.
 */
#include "tools/crypto/bcrypt/bcrypt.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/text/utf8.h"
#include "tests/support/command_call.h"
#include "tests/support/failure_message.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

using testing_support::fromHex;
using testing_support::hasMember;
using testing_support::member;

// What verifying `password` against `hash` shows: the verdict or the message.
std::optional<std::string> verdict(std::string_view password, std::string_view hash) {
  // Folds the three outcomes into one string, so a test can compare a match, a mismatch or a
  // failure message in the same way.
  const Expected<bool> matches = verifyBcryptPassword(password, hash);
  if (!matches) return matches.error().message;
  return std::string(*matches ? kBcryptMatch : kBcryptMismatch);
}

// jBCrypt and pyca/bcrypt vectors: each hash is computed from its salt and verified.
TEST(BcryptConformance, KnownAnswerVectors) {
  const std::optional<std::string> text =
      testing_support::sharedTestdata("bcrypt/bcrypt_vectors.json");
  if (!text) GTEST_SKIP() << "shared test data absent: bcrypt";
  const json::ParseResult parsed = json::parse(*text);
  ASSERT_TRUE(parsed.ok());
  int computed = 0;
  int verified = 0;
  for (const json::Member top : parsed.document.root().members()) {
    // Other top-level members of the file are passed over.
    if (top.key.string() != "cases") continue;
    for (const json::Value vector : top.value.elements()) {
      const std::string password = fromHex(member(vector, "password_hex"));
      const std::string salt = member(vector, "salt");
      // crypt() reads a C string: a password holding U+0000 hashes as its part before it.
      const std::string expected = hasMember(vector, "hash_c_string")
                                       ? member(vector, "hash_c_string")
                                       : member(vector, "hash");
      // The vector's salt serves as the whole setting, so prefix and cost come from it too.
      EXPECT_EQ(bcryptCrypt(password, salt), expected) << salt;
      ++computed;
      // Through the tool: a password it accepts, typed as text, matches its hash.
      if (password.empty() || !isValidUtf8(password) || hasMember(vector, "nul_in_password")) {
        continue;
      }
      // Uses the plain `hash` member: vectors with U+0000 in the password, whose C-string result
      // may differ, were skipped above.
      EXPECT_EQ(verdict(password, member(vector, "hash")), kBcryptMatch) << member(vector, "hash");
      ++verified;
    }
  }
  // Both counts are checked, so neither an empty file nor one whose passwords are all skipped can
  // pass unnoticed.
  EXPECT_GT(computed, 0);
  EXPECT_GT(verified, 0);
}

// `cost` is the parsed work factor, or nullopt when the text must be refused.
struct ParseCase {
  std::string label;
  std::string hash;
  std::optional<int> cost;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class BcryptParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(BcryptParseTest, AcceptsOnlyWholeBcryptHashes) {
  EXPECT_EQ(parseBcryptHash(GetParam().hash), GetParam().cost);
}

// 22 characters of salt and 31 of hash, from bcrypt's alphabet.
const std::string kBody = "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy";

// Several bad hashes keep the full 60 characters so that they get past the length check. "$2b$4$"
// with one extra character is 6 + 53 + 1 = 60 and fails at the "$" expected at index 6; the one
// ending in "+" is 7 + 52 + 1 = 60 and fails at the alphabet. Cost 31 is accepted although new
// hashes stop at 14, because hashes made elsewhere may use it.
INSTANTIATE_TEST_SUITE_P(Hashes, BcryptParseTest,
                         testing::ValuesIn(std::vector<ParseCase>{
                             {"$2b$", "$2b$10$" + kBody, 10},
                             {"$2a$", "$2a$06$" + kBody, 6},
                             {"$2y$", "$2y$31$" + kBody, 31},
                             {"lowest cost", "$2b$04$" + kBody, 4},
                             {"cost below 4", "$2b$03$" + kBody, std::nullopt},
                             {"cost above 31", "$2b$32$" + kBody, std::nullopt},
                             {"one-digit cost", "$2b$4$" + kBody + ".", std::nullopt},
                             {"$2x$ (the old faulty variant)", "$2x$10$" + kBody, std::nullopt},
                             {"$2$", "$2$10$" + kBody + "..", std::nullopt},
                             {"too short", "$2b$10$" + kBody.substr(1), std::nullopt},
                             {"too long", "$2b$10$" + kBody + ".", std::nullopt},
                             {"outside the alphabet", "$2b$10$" + kBody.substr(1) + "+",
                              std::nullopt},
                             {"another scheme", "$6$saltsalt$" + kBody, std::nullopt},
                             {"empty", "", std::nullopt},
                         }));

TEST(Bcrypt, HashesWithAFreshSaltAtTheChosenCostAndVerifies) {
  // The passwords cover plain ASCII, Chinese text with a trailing space that must count, and a
  // character outside the Basic Multilingual Plane.
  for (const std::string password : {"correct horse", "密码 with spaces ", "\xF0\x9F\x94\x91"}) {
    StringSink first;
    StringSink second;
    ASSERT_EQ(messageOf(hashBcryptPassword(password, 4, first)), std::nullopt);
    ASSERT_EQ(messageOf(hashBcryptPassword(password, 5, second)), std::nullopt);
    EXPECT_TRUE(first.text.starts_with("$2b$04$")) << first.text;
    EXPECT_TRUE(second.text.starts_with("$2b$05$")) << second.text;
    EXPECT_EQ(parseBcryptHash(first.text), 4);
    // The salt is the 22 characters after the 7 of "$2b$04$". Comparing whole hashes would prove
    // nothing, since their costs already differ.
    EXPECT_NE(first.text.substr(7, 22), second.text.substr(7, 22)) << "a fresh salt each time";
    for (const std::string& hash : {first.text, second.text}) {
      EXPECT_EQ(verdict(password, hash), kBcryptMatch);
      // These passwords are far shorter than 72 bytes, so the added character takes part in the
      // hash and must change the verdict.
      EXPECT_EQ(verdict(password + "x", hash), kBcryptMismatch);
    }
  }
}

// The surrogate is replaced before hashing, so a password typed with U+FFFD in its place gives the
// same bytes and matches.
TEST(Bcrypt, VerifiesALoneSurrogateAsUFFFD) {
  StringSink hash;
  ASSERT_EQ(messageOf(hashBcryptPassword("a\xED\xA0\x80", 4, hash)), std::nullopt);
  EXPECT_EQ(verdict("a\xEF\xBF\xBD", hash.text), kBcryptMatch);
}

// `verify` chooses the function under test.
struct MessageCase {
  std::string label;
  bool verify;
  std::string password;
  std::string hash;  // or, for hashing, the cost as text
  std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.label; }

class BcryptMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(BcryptMessageTest, ShowsTheMessage) {
  const MessageCase& c = GetParam();
  StringSink out;
  // std::stoi is reached for hashing cases alone, so the `hash` text of a verification case need
  // not be a number.
  const std::optional<std::string> message =
      c.verify ? messageOf(verifyBcryptPassword(c.password, c.hash))
               : messageOf(hashBcryptPassword(c.password, std::stoi(c.hash), out));
  EXPECT_EQ(message, c.message);
  EXPECT_EQ(out.text, "");
}

// Well formed but made for no password. It serves cases that fail on the password first, or is cut
// to 59 characters.
const std::string kHash = "$2a$06$" + kBody;

// The limit is tested just above its edge with 73 bytes, and with 25 × 3 = 75 bytes to show that
// bytes count, not characters. Cost 15 is one more than hashing allows. Strings with U+0000 are
// built with explicit lengths, or they would end before it.
INSTANTIATE_TEST_SUITE_P(Messages, BcryptMessageTest,
                         testing::ValuesIn(std::vector<MessageCase>{
                             {"hash: no password", false, "", "10", "请输入密码"},
                             {"hash: U+0000 in the password", false, std::string("a\0b", 3), "4",
                              "密码不能包含空字符 (U+0000)"},
                             {"hash: more than 72 bytes", false, std::string(73, 'p'), "4",
                              "密码过长：Bcrypt 只使用密码的前 72 个字节 (UTF-8)"},
                             {"hash: 25 Chinese characters are 75 bytes", false,
                              "一二三四五六七八九十一二三四五六七八九十一二三四五", "4",
                              "密码过长：Bcrypt 只使用密码的前 72 个字节 (UTF-8)"},
                             {"hash: cost out of range", false, "p", "15", "Bcrypt 哈希计算失败"},
                             {"verify: no password", true, "", kHash, "请输入密码"},
                             {"verify: the password is checked first", true, "", "", "请输入密码"},
                             {"verify: no hash", true, "p", " \n ", "请输入哈希值"},
                             {"verify: not a hash", true, "p", "hello", "无效的 Bcrypt 哈希"},
                             {"verify: a cut hash", true, "p", kHash.substr(0, 59),
                              "无效的 Bcrypt 哈希"},
                             {"verify: U+0000 in the password", true, std::string("\0", 1), kHash,
                              "密码不能包含空字符 (U+0000)"},
                         }));

// Covers both sides of the limit: exactly 72 bytes can be hashed, while verification takes 76
// bytes and ignores the last four.
TEST(Bcrypt, HashesSeventyTwoBytesAndVerifiesLongerPasswordsByTheirFirst72) {
  const std::string password(72, 'p');
  StringSink hash;
  ASSERT_EQ(messageOf(hashBcryptPassword(password, 4, hash)), std::nullopt);
  // Hashes made elsewhere from longer passwords used only their first 72 bytes.
  EXPECT_EQ(verdict(password + "more", hash.text), kBcryptMatch);
}

class BcryptCommandTest : public testing::TestWithParam<CommandCall> {};

TEST_P(BcryptCommandTest, RepliesWithTheResultOrTheMessage) { expectReply(GetParam()); }

// Three rounds are refused while the arguments are read, so the message names the command and its
// range, not the general hashing failure. Ten rounds pass that step, and the empty password is
// then reported by the hashing function.
INSTANTIATE_TEST_SUITE_P(Commands, BcryptCommandTest,
                         testing::ValuesIn(std::vector<CommandCall>{
                             {"bcrypt_verify", R"({"password":"abc","hash":"$2b$"})", false,
                              "无效的 Bcrypt 哈希"},
                             {"bcrypt_hash", R"({"password":"p","rounds":3})", false,
                              "命令 bcrypt_hash 的参数 rounds 必须是 4 到 14 之间的整数"},
                             {"bcrypt_hash", R"({"password":"","rounds":10})", false, "请输入密码"},
                         }));

TEST(BcryptCommand, VerifyRepliesWithTheVerdict) {
  StringSink hash;
  ASSERT_EQ(messageOf(hashBcryptPassword("abc", 4, hash)), std::nullopt);
  // The hash is sent with a space before it and a JSON line break after it; verification must trim
  // both.
  const CommandReply matched =
      invokeCommand("bcrypt_verify", R"({"password":"abc","hash":" )" + hash.text + R"(\n"})");
  EXPECT_TRUE(matched.ok);
  EXPECT_EQ(matched.text, R"("密码匹配")");
  const CommandReply mismatched =
      invokeCommand("bcrypt_verify", R"({"password":"abd","hash":")" + hash.text + R"("})");
  // A wrong password is still a successful reply, and only the text tells the two verdicts apart.
  EXPECT_TRUE(mismatched.ok);
  EXPECT_EQ(mismatched.text, R"("密码不匹配")");
}

TEST(BcryptCommand, HashReplyIsANewHash) {
  const CommandReply reply = invokeCommand("bcrypt_hash", R"({"password":"p","rounds":4})");
  ASSERT_TRUE(reply.ok) << reply.text;
  // The reply is a JSON string: 60 characters of hash and two quotation marks, which the next line
  // strips before parsing.
  ASSERT_EQ(reply.text.size(), 62u);
  EXPECT_EQ(parseBcryptHash(reply.text.substr(1, 60)), 4);
}

}  // namespace
}  // namespace quillbarn
