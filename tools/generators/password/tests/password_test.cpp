/*
 * Checks generatePassword in two ways: with scripted bytes, where the exact password is known, and
 * with SecureRandom, where only the length and the characters can be checked. The alphabet has its
 * own test, because the scripted cases rely on its order.
 */
#include "tools/generators/password/password.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tools/generators/tests/scripted_bytes.h"

namespace quillbarn {
namespace {

struct Case {
  std::string name;
  PasswordOptions options;
  std::vector<unsigned char> bytes;
  std::string password;  // or the message
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Password : public testing::TestWithParam<Case> {};

TEST_P(Password, MapsUnbiasedDrawsOntoTheAlphabet) {
  const Case& c = GetParam();
  ScriptedBytes random(c.bytes);
  // Old content must be replaced, not appended to.
  std::string password = "earlier";
  const Expected<> made = generatePassword(c.options, random, password);
  // Takes the message if there is one and the password otherwise, so one expected string serves
  // both outcomes.
  EXPECT_EQ(messageOf(made).value_or(password), c.password);
}

// For digits only, 256 % 10 is 6 and the limit 250: 250 and 255 are skipped, 9, 19 and 249 each
// give "9", and 0 gives "0". The longest case lists no bytes and expects 64 times "A", so it
// relies on ScriptedBytes going on with draws that map to the first character.
INSTANTIATE_TEST_SUITE_P(
    Cases, Password,
    testing::ValuesIn(std::vector<Case>{
        // 88 characters: bytes from 176 up would favour the first 80, so they are drawn again.
        {"all classes", {4, true, true, true, true}, {176, 0, 255, 87, 88, 175}, "A?A?"},
        {"first upper, last symbol", {5, true, true, true, true}, {25, 26, 51, 52, 62}, "Zaz0!"},
        {"digits only", {4, false, false, true, false}, {250, 255, 9, 19, 249, 0}, "9990"},
        {"lower and symbols", {4, false, true, false, true}, {0, 25, 26, 51}, "az!?"},
        {"symbols only", {6, false, false, false, true}, {0, 1, 2, 3, 4, 25}, "!@#$%?"},
        {"longest", {64, true, false, false, false}, {}, std::string(64, 'A')},
        {"no class", {16, false, false, false, false}, {}, "请至少选择一种字符类型"},
    }));

TEST(PasswordAlphabet, JoinsTheClassesInTableOrder) {
  // Empty braces keep the defaults, which have all four classes on.
  EXPECT_EQ(passwordAlphabet({}),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
            "!@#$%^&*()_+-=[]{}|;:,.<>?");
  EXPECT_EQ(passwordAlphabet({16, false, true, true, false}),
            "abcdefghijklmnopqrstuvwxyz0123456789");
}

TEST(PasswordSecure, DrawsEveryCharacterFromTheAlphabet) {
  SecureRandom random;
  const std::string alphabet = passwordAlphabet({});
  std::string seen;
  for (int round = 0; round < 50; ++round) {
    std::string password;
    ASSERT_EQ(messageOf(generatePassword({64, true, true, true, true}, random, password)),
              std::nullopt);
    ASSERT_EQ(password.size(), 64u);
    for (const char character : password) {
      ASSERT_NE(alphabet.find(character), std::string::npos) << password;
      // Adds each character once, so the length of `seen` counts the distinct characters drawn.
      if (seen.find(character) == std::string::npos) seen += character;
    }
  }
  // 3,200 draws from 88 characters miss one of them with a chance of about 1e-14.
  EXPECT_EQ(seen.size(), alphabet.size());
}

}  // namespace
}  // namespace quillbarn
