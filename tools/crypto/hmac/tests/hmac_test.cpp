/*
 * Tests the HMAC code at three levels: raw bytes against published vectors, typed text given whole
 * or in pieces, and the command with its JSON arguments. The table-driven suites keep their cases
 * in structs whose PrintTo overloads give readable names in test output. Expected values come from
 * the vectors, from a second computation that must agree or differ, or from the byte-level
 * function.
 */
#include "tools/crypto/hmac/hmac.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/text/utf8.h"
#include "tests/support/failure_message.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

using testing_support::fromHex;
using testing_support::member;
using testing_support::toHex;

// Uses EXPECT because ASSERT macros need a function returning void. After a failed computation the
// test is marked failed and goes on with whatever `out` holds.
std::string hmacHex(std::string_view hash, std::string_view key, std::string_view text) {
  StringSink out;
  const Expected<> computed = computeHmac(hash, key, text, out);
  EXPECT_EQ(messageOf(computed), std::nullopt);
  return out.text;
}

// RFC 4231 section 4, as raw bytes and, where key and data are text, as typed text.
TEST(HmacConformance, Rfc4231Vectors) {
  const std::optional<std::string> text =
      testing_support::sharedTestdata("hmac-rfc4231/rfc4231_hmac.json");
  if (!text) GTEST_SKIP() << "shared test data absent: hmac-rfc4231";
  const json::ParseResult parsed = json::parse(*text);
  ASSERT_TRUE(parsed.ok());
  int asBytes = 0;
  int asText = 0;
  for (const json::Member top : parsed.document.root().members()) {
    if (top.key.string() != "cases") continue;
    for (const json::Value vector : top.value.elements()) {
      const std::string hash = member(vector, "hash");
      if (!isOfferedHmacHash(hash)) continue;  // SHA-224 is not offered
      const std::string key = fromHex(member(vector, "key"));
      const std::string data = fromHex(member(vector, "data"));
      // May be shorter than a full MAC. One truncated to 16 bytes has 32 hex digits here, so the
      // first 32 digits of the computed MAC are compared.
      const std::string expected = member(vector, "mac");
      const std::string label = hash + " " + member(vector, "tc");
      const std::optional<std::string> mac = hmacBytes(hash, key, data);
      ASSERT_TRUE(mac) << label;
      // Where the RFC gives a truncated MAC, the prefix is compared.
      EXPECT_EQ(toHex(*mac).substr(0, expected.size()), expected) << label;
      ++asBytes;
      // An empty key is left out because computeHmac would put the fallback key in its place. The
      // text path converts its input to UTF-8, so only bytes that are valid UTF-8 already can be
      // expected to give the vector's MAC.
      if (!key.empty() && isValidUtf8(key) && isValidUtf8(data)) {
        EXPECT_EQ(hmacHex(hash, key, data).substr(0, expected.size()), expected) << label;
        ++asText;
      }
    }
  }
  // Without these counts the test would pass having compared nothing, for example if the data had
  // no "cases" member or named no offered hash.
  EXPECT_GT(asBytes, 0);
  EXPECT_GT(asText, 0);
}

// Two pairs of key and text that are hashed with the same function; `same` says whether the two
// MACs must be equal or must differ.
struct HmacCase {
  std::string label;
  std::string hash;
  std::string key;
  std::string text;
  std::string sameAsKey;   // gives the same MAC as `key`
  std::string sameAsText;  // gives the same MAC as `text`
  bool same;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HmacCase.
void PrintTo(const HmacCase& c, std::ostream* os) { *os << c.label; }

class HmacEquivalenceTest : public testing::TestWithParam<HmacCase> {};

TEST_P(HmacEquivalenceTest, KeysAndTextsAreTakenAsTyped) {
  const HmacCase& c = GetParam();
  const std::string first = hmacHex(c.hash, c.key, c.text);
  const std::string second = hmacHex(c.hash, c.sameAsKey, c.sameAsText);
  EXPECT_EQ(first == second, c.same);
}

// In the surrogate case the key ends in ED A0 80 (U+D800) and the text in ED BF BF (U+DFFF), and
// both must hash like EF BF BD, which is U+FFFD. The cases with spaces expect different MACs, so
// they fail if the key or the text is ever trimmed.
INSTANTIATE_TEST_SUITE_P(
    Equivalences, HmacEquivalenceTest,
    testing::ValuesIn(std::vector<HmacCase>{
        {"an empty key is the fallback key", "SHA-256", "", "message", "qzx", "message", true},
        {"the fallback key holds for every hash", "SHA-512", "", "message", "qzx", "message", true},
        {"spaces around the key count", "SHA-256", " key ", "message", "key", "message", false},
        {"spaces around the text count", "SHA-384", "key", " message ", "key", "message", false},
        {"a lone surrogate is hashed as U+FFFD", "SHA-256", "key\xED\xA0\x80", "m\xED\xBF\xBF",
         "key\xEF\xBF\xBD", "m\xEF\xBF\xBD", true},
    }));

TEST(Hmac, WritesLowerCaseHexOfTheHashLength) {
  for (const auto& [hash, length] : std::vector<std::pair<std::string, std::size_t>>{
           {"SHA-256", 64}, {"SHA-384", 96}, {"SHA-512", 128}}) {
    // Three spaces count as a text: only one of length zero is refused. Each MAC byte gives two
    // digits, so the 32 bytes of SHA-256 make 64.
    const std::string mac = hmacHex(hash, "key", "   ");
    EXPECT_EQ(mac.size(), length) << hash;
    EXPECT_EQ(mac.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
  }
}

// The literal is split before `b` because a hex escape takes in every hex digit that follows, and
// \x80b would be read as one escape. The last character, ED 9F BF, is U+D7FF: it shares its first
// byte with the surrogates but is valid and must be kept.
TEST(Hmac, ATextInPiecesCutAnywhereGivesTheSameMac) {
  // Lone surrogates, a pair and Chinese characters: every cut must leave the MAC unchanged.
  const std::string text =
      "a\xED\xA0\x80"
      "b\xF0\x9F\x98\x80\xED\xBF\xBF密c\xED\x9F\xBF";
  const std::string whole = hmacHex("SHA-256", "key", text);
  // The text has 19 bytes, so 0 <= first <= second <= 19 gives 210 ways to cut it into three
  // pieces. Equal or outermost cuts make some pieces empty, which must not change the MAC either.
  for (std::size_t first = 0; first <= text.size(); ++first) {
    for (std::size_t second = first; second <= text.size(); ++second) {
      StringSink out;
      const TextPieces pieces = [&](const auto& consume) {
        consume(std::string_view(text).substr(0, first));
        consume(std::string_view(text).substr(first, second - first));
        consume(std::string_view(text).substr(second));
      };
      EXPECT_EQ(messageOf(computeHmacOfPieces("SHA-256", "key", pieces, out)), std::nullopt);
      EXPECT_EQ(out.text, whole) << "cut at " << first << " and " << second;
    }
  }
  // A source that never calls `consume` must give the same message as an empty text.
  StringSink none;
  EXPECT_EQ(messageOf(computeHmacOfPieces(
                "SHA-256", "key", [](const auto&) {}, none)),
            "请输入要计算的内容");
}

// `text` is the result as JSON when `ok` is true, and the plain message otherwise.
struct CommandCase {
  std::string args;
  bool ok;
  std::string text;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.args; }

class HmacCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(HmacCommandTest, RepliesWithTheResultOrTheMessage) {
  const CommandReply reply = invokeCommand("hmac", GetParam().args);
  EXPECT_EQ(reply.ok, GetParam().ok);
  EXPECT_EQ(reply.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Commands, HmacCommandTest,
                         testing::ValuesIn(std::vector<CommandCase>{
                             {R"({"algorithm":"SHA-384","key":"k","text":"\ud800"})", true,
                              json::quote(toHex(*hmacBytes("SHA-384", "k", "\xEF\xBF\xBD")))},
                             {R"({"algorithm":"SHA-256","key":"k","text":""})", false,
                              "请输入要计算的内容"},
                             {R"({"algorithm":"MD5","key":"k","text":"x"})", false,
                              "命令 hmac 的参数 algorithm 必须是 SHA-256、SHA-384 或 SHA-512"},
                         }));

}  // namespace
}  // namespace quillbarn
