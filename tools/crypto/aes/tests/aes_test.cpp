/*
 * Tests AES from key derivation up to the command replies. Helpers encrypt and decrypt through the
 * public functions, and `sealed` builds input with a fixed IV, so that decryption cases have the
 * same bytes on each run. Tables of cases drive the parameterized suites for keys, round trips,
 * messages and commands. Separate tests cover text in pieces, white space, byte order marks, long
 * wrapped input and the published CBC vectors, which are skipped when their data file is absent.
 */
#include "tools/crypto/aes/aes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/text/base64.h"
#include "tests/support/command_call.h"
#include "tests/support/failure_message.h"
#include "tools/crypto/aes/aes_cbc.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

using testing_support::fromHex;
using testing_support::member;
using testing_support::toHex;

const std::string kLoneSurrogate = "\xED\xA0\x80";  // U+D800 in WTF-8
const std::string kReplacement = "\xEF\xBF\xBD";

// A failure is recorded without ending the test, so the caller then goes on with whatever was
// written to the sink.
std::string encrypted(std::string_view key, std::string_view text) {
  StringSink out;
  EXPECT_EQ(messageOf(encryptAes(key, text, out)), std::nullopt);
  return out.text;
}

std::string decrypted(std::string_view key, std::string_view text) {
  StringSink out;
  EXPECT_EQ(messageOf(decryptAes(key, text, out)), std::nullopt);
  return out.text;
}

// A Base64 text made with a known IV, for decryption cases that need exact bytes.
std::string sealed(std::string_view keyBytes, std::string_view plaintext) {
  // Holds the IV first; aesCbcEncrypt appends the ciphertext after it, which gives the layout
  // decryptAes reads.
  std::string bytes(16, '\x42');
  EXPECT_TRUE(aesCbcEncrypt(keyBytes, bytes, plaintext, bytes));
  return encodeBase64(bytes);
}

// `typed` is the key text as the user enters it, and `keyHex` the exact key bytes expected from
// it.
struct KeyCase {
  std::string label;
  std::string typed;
  std::string keyHex;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its label instead
// of dumping the object's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.label; }

class AesKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AesKeyTest, SixteenCodeUnitsPaddedWithZerosAsUtf8) {
  EXPECT_EQ(toHex(deriveAesKey(GetParam().typed).view()), GetParam().keyHex);
}

// Thirteen zero bytes in hex: three typed ASCII characters and these make the 16 code units.
const std::string kZeros13 = std::string(26, '0');

// The limit counts UTF-16 units, not bytes. Fifteen ASCII characters and half a pair are 16 units
// but 15 + 3 = 18 bytes; a whole pair and 14 ASCII characters are also 16 units and 4 + 14 = 18
// bytes. Such sizes are expected here because deriveAesKey returns them without judging whether
// AES can use them. The key with typed zeros needs its explicit length of 5, or the string would
// end at the first U+0000.
INSTANTIATE_TEST_SUITE_P(Keys, AesKeyTest,
                         testing::ValuesIn(std::vector<KeyCase>{
                             {"short ASCII key is zero-padded", "abc", "616263" + kZeros13},
                             {"trailing U+0000 typed or padded is the same",
                              std::string("abc\0\0", 5), "616263" + kZeros13},
                             {"24 ASCII characters are cut to 16", "0123456789abcdefghijklmn",
                              toHex("0123456789abcdef")},
                             {"white space is kept", " a ", "206120" + kZeros13},
                             {"a pair cut by the 16th unit leaves U+FFFD",
                              "0123456789abcde\xF0\x9F\x98\x80",
                              toHex("0123456789abcde" + kReplacement)},
                             {"a whole pair counts two units",
                              "\xF0\x9F\x98\x80"
                              "0123456789abcdefgh",
                              toHex("\xF0\x9F\x98\x80"
                                    "0123456789abcd")},
                             {"a lone surrogate becomes U+FFFD", kLoneSurrogate + "k",
                              toHex(kReplacement + "k") + std::string(28, '0')},
                         }));

// Seventeen characters go in and the last is dropped: 16 × 2 = 32 bytes for the accented text and
// 16 × 3 = 48 for the Chinese one. AES has no 48-byte key, so encryptAes refuses what the second
// derivation yields.
TEST(AesKey, SizesFollowTheUtf8LengthOfSixteenUnits) {
  std::string accented;
  std::string chinese;
  for (int i = 0; i < 17; ++i) {
    accented += "é";
    chinese += "密";
  }
  EXPECT_EQ(deriveAesKey(accented).size(), 32u);
  EXPECT_EQ(deriveAesKey(chinese).size(), 48u);
}

// `base64Length` covers the IV and the padded ciphertext. One block gives 16 + 16 = 32 bytes, or
// 44 characters; two blocks give 48 bytes, or 64 characters.
struct RoundTrip {
  std::string label;
  std::string key;
  std::string text;
  std::size_t base64Length;
  std::string decryptKey;  // decrypts with this key; the same text comes back
  std::string expected;    // the text decryption gives
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.label; }

class AesRoundTripTest : public testing::TestWithParam<RoundTrip> {};

// Both outputs are decrypted, so a second call that differed from the first merely by being broken
// would also be caught.
TEST_P(AesRoundTripTest, EncryptsWithAFreshIvAndDecryptsBack) {
  const RoundTrip& c = GetParam();
  const std::string first = encrypted(c.key, c.text);
  EXPECT_EQ(first.size(), c.base64Length);
  EXPECT_EQ(decrypted(c.decryptKey, first), c.expected);
  // A new IV each time: the same text and key never give the same output.
  const std::string second = encrypted(c.key, c.text);
  EXPECT_NE(first, second);
  EXPECT_EQ(decrypted(c.decryptKey, second), c.expected);
}

std::string repeated(std::string_view unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// Sixteen bytes of text need a second block because PKCS#7 adds at least one byte. Cases with a
// different `decryptKey` show that two key texts agreeing in their 16 padded units are
// interchangeable. The AES-192 key is 8 × 2 + 8 = 24 bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, AesRoundTripTest,
    testing::ValuesIn(std::vector<RoundTrip>{
        {"15 bytes make one block", "k", std::string(15, 'a'), 44, "k", std::string(15, 'a')},
        {"16 bytes make two blocks", "k", std::string(16, 'a'), 64, "k", std::string(16, 'a')},
        {"a short key and its zero-padded form are one key", "short", "秘密 text", 44,
         std::string("short\0\0\0\0\0\0\0\0\0\0\0", 16), "秘密 text"},
        {"a 20-character key and its first 16 are one key", "0123456789abcdefWXYZ", "x", 44,
         "0123456789abcdef", "x"},
        {"white space of the text is encrypted", "k", "  \n ", 44, "k", "  \n "},
        {"a lone surrogate is encrypted as U+FFFD", "k", "a" + kLoneSurrogate, 44, "k",
         "a" + kReplacement},
        {"AES-256 from 16 two-byte characters", repeated("é", 16), "text", 44, repeated("é", 20),
         "text"},
        {"AES-192 from mixed characters", repeated("é", 8) + "12345678", "text", 44,
         repeated("é", 8) + "12345678", "text"},
    }));

TEST(AesEncrypt, ATextInPiecesCutAnywhereDecryptsWhole) {
  const std::string text = "a" + kLoneSurrogate + "密\xF0\x9F\x98\x80" + std::string(40, 'x');
  const std::string expected = "a" + kReplacement + "密\xF0\x9F\x98\x80" + std::string(40, 'x');
  // The text has 1 + 3 + 3 + 4 + 40 = 51 bytes, so the cut passes through the inside of each
  // multi-byte character, the surrogate included. A partial character must therefore be carried
  // from one piece to the next. The first and last cuts also deliver an empty piece.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    StringSink out;
    const TextPieces pieces = [&](const auto& consume) {
      consume(std::string_view(text).substr(0, cut));
      consume(std::string_view(text).substr(cut));
    };
    ASSERT_EQ(messageOf(encryptAesOfPieces("k", pieces, out)), std::nullopt);
    EXPECT_EQ(decrypted("k", out.text), expected) << "cut at " << cut;
  }
  StringSink none;
  // A source that never calls its consumer counts as an empty text and gets the same message as
  // encryptAes with "".
  EXPECT_EQ(messageOf(encryptAesOfPieces(
                "k", [](const auto&) {}, none)),
            "请输入要加密的文本");
  EXPECT_EQ(none.text, "");
}

// `encrypt` chooses which of the two functions receives the key and text.
struct MessageCase {
  std::string label;
  bool encrypt;
  std::string key;
  std::string text;
  std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.label; }

class AesMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(AesMessageTest, ShowsTheMessageAndWritesNothing) {
  const MessageCase& c = GetParam();
  StringSink out;
  const Expected<> done =
      c.encrypt ? encryptAes(c.key, c.text, out) : decryptAes(c.key, c.text, out);
  EXPECT_EQ(messageOf(done), c.message);
  // The sink must stay empty on failure: aesCli passes its real output stream, where nothing
  // written could be taken back.
  EXPECT_EQ(out.text, "");
}

// Shared by bad Base64, wrong lengths, refused key sizes and wrong padding, so the message does
// not tell these apart.
const std::string kBroken = "解密失败: 密钥错误或数据损坏";
const std::string kKey16 = "0123456789abcdef";

// Forty bytes leave 24 after the IV, which is no multiple of 16. The 18-byte key comes from a pair
// cut at the 16th unit. A wrong key can by chance leave valid padding, roughly once in 256 tries,
// so that case relies on the fixed IV of `sealed` to give the same outcome on each run. Where both
// inputs are missing, the message about the key wins.
INSTANTIATE_TEST_SUITE_P(
    Messages, AesMessageTest,
    testing::ValuesIn(std::vector<MessageCase>{
        {"encrypt: no key", true, "", "text", "请输入密钥"},
        {"encrypt: the key is checked first", true, "", "", "请输入密钥"},
        {"encrypt: no text", true, "k", "", "请输入要加密的文本"},
        {"encrypt: a 48-byte key", true, repeated("密", 16), "text",
         "加密失败: 密钥为 48 字节，AES 密钥须为 16、24 或 32 字节"},
        {"encrypt: an 18-byte key", true, "0123456789abcde\xF0\x9F\x98\x80", "text",
         "加密失败: 密钥为 18 字节，AES 密钥须为 16、24 或 32 字节"},
        {"decrypt: no key", false, "", "AAAA", "请输入密钥"},
        {"decrypt: the key is checked first", false, "", " ", "请输入密钥"},
        {"decrypt: only white space", false, "k", " \n\u3000", "请输入要解密的 Base64 数据"},
        {"decrypt: not Base64", false, "k", "not base64!", kBroken},
        {"decrypt: 16 bytes are only an IV", false, "k", encodeBase64(std::string(16, 'x')),
         kBroken},
        {"decrypt: 40 bytes are no whole blocks", false, "k", encodeBase64(std::string(40, 'x')),
         kBroken},
        {"decrypt: a 48-byte key", false, repeated("密", 16), sealed(kKey16, "x"), kBroken},
        {"decrypt: a wrong key breaks the padding", false, "another key",
         sealed(deriveAesKey(kKey16).view(), "secret"), kBroken},
    }));

TEST(AesDecrypt, IgnoresWhiteSpaceAroundAndInsideTheBase64) {
  std::string text = sealed(deriveAesKey("k").view(), "hello, 世界");
  // Offset 10 lies inside a group of four Base64 characters, so the decoder must join a group
  // across white space.
  text.insert(10, " \n\t");
  EXPECT_EQ(decrypted("k", "\u3000\n " + text + " \r\n"), "hello, 世界");
}

// The mark at the start vanishes, while the lone 0xFF becomes one U+FFFD and its neighbours
// survive.
TEST(AesDecrypt, DropsAByteOrderMarkAndReplacesMalformedBytes) {
  const std::string text = sealed(deriveAesKey("k").view(), "\xEF\xBB\xBFok\xFF!");
  EXPECT_EQ(decrypted("k", text), "ok" + kReplacement + "!");
}

TEST(AesDecrypt, ALongTextInWrappedLinesDecryptsWhole) {
  // Far longer than one piece of the decoder: malformed bytes and characters fall on every place
  // of a piece, and the Base64 is wrapped in lines as mail programs send it.
  std::string plaintext;
  std::string expected;
  // Each round adds 2 + 1 + 3 + 1 = 7 bytes, an odd number, so the pattern shifts against any
  // piece size that is a power of two. The loop ends at 200004 bytes.
  while (plaintext.size() < 200000) {
    plaintext += "ab\xFF中x";
    expected += "ab" + kReplacement + "中x";
  }
  const std::string text = sealed(deriveAesKey("k").view(), plaintext);
  std::string wrapped;
  // Lines of 76 characters break between groups of four; the last line may be shorter.
  for (std::size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
  EXPECT_EQ(decrypted("k", wrapped), expected);
}

// One mark is lost over the whole round trip: encryption keeps both, and decryption drops the
// leading one.
TEST(AesDecrypt, KeepsAByteOrderMarkThatWasTypedAfterTheFirst) {
  const std::string twice =
      "\xEF\xBB\xBF\xEF\xBB\xBF"
      "x";
  EXPECT_EQ(decrypted("k", encrypted("k", twice)),
            "\xEF\xBB\xBF"
            "x");
}

// NIST SP 800-38A F.2: the vectors have no padding, so the padded ciphertext must begin with
// theirs and go on with one block of padding.
TEST(AesConformance, Sp800_38aCbcVectors) {
  const std::optional<std::string> text =
      testing_support::sharedTestdata("aes-cbc-sp800-38a/sp800-38a_cbc.json");
  if (!text) GTEST_SKIP() << "shared test data absent: aes-cbc-sp800-38a";
  const json::ParseResult parsed = json::parse(*text);
  ASSERT_TRUE(parsed.ok());
  int checked = 0;
  for (const json::Member top : parsed.document.root().members()) {
    // Other top-level members of the file are passed over.
    if (top.key.string() != "cases") continue;
    for (const json::Value vector : top.value.elements()) {
      const std::string key = fromHex(member(vector, "key"));
      const std::string iv = fromHex(member(vector, "iv"));
      const std::string plaintext = fromHex(member(vector, "plaintext"));
      const std::string ciphertext = fromHex(member(vector, "ciphertext"));
      std::string padded;
      ASSERT_TRUE(aesCbcEncrypt(key, iv, plaintext, padded)) << member(vector, "name");
      // These plaintexts are whole blocks, so PKCS#7 adds a full block of 16 bytes.
      ASSERT_EQ(padded.size(), ciphertext.size() + 16);
      // A CBC block depends on the blocks before it and not on later ones, so the added padding
      // leaves this prefix unchanged.
      EXPECT_EQ(toHex(padded.substr(0, ciphertext.size())), toHex(ciphertext))
          << member(vector, "name");
      SecretString back;
      ASSERT_TRUE(aesCbcDecrypt(key, iv, padded, back));
      EXPECT_EQ(toHex(back.view()), toHex(plaintext)) << member(vector, "name");
      ++checked;
    }
  }
  // Without this, a file that yields no cases would pass unnoticed.
  EXPECT_GT(checked, 0);
}

class AesCommandTest : public testing::TestWithParam<CommandCall> {};

TEST_P(AesCommandTest, RepliesWithTheResultOrTheMessage) { expectReply(GetParam()); }

// Arguments and successful replies are JSON, so the decrypted quote and line break come back
// escaped. "AAAA" decodes to three bytes, too few for an IV. A missing key is reported by
// parameter name, unlike an empty one, which reaches encryptAes.
INSTANTIATE_TEST_SUITE_P(
    Commands, AesCommandTest,
    testing::ValuesIn(std::vector<CommandCall>{
        {"aes_decrypt",
         R"({"key":"k","text":")" + sealed(deriveAesKey("k").view(), "a\"b\n") + R"("})", true,
         R"("a\"b\n")"},
        {"aes_encrypt", R"({"key":"","text":"x"})", false, "请输入密钥"},
        {"aes_decrypt", R"({"key":"k","text":"AAAA"})", false, kBroken},
        {"aes_encrypt", R"({"text":"x"})", false, "命令 aes_encrypt 缺少参数 key"},
    }));

}  // namespace
}  // namespace quillbarn
