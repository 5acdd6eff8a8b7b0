/*
 * Compares hashText with fixed digests, then checks the refusal of empty text, the names of the
 * algorithms and the difference between hashing bytes and hashing text. Each Case passes through
 * the name lookup as well, so a name tied to the wrong algorithm shows up as a wrong digest. A
 * result without a message counts as success.
 */
#include "tools/generators/hash/hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"

namespace quillbarn {
namespace {

struct Case {
  std::string algorithm;
  std::string text;  // WTF-8, as the page sends it
  std::string hex;
};

// GoogleTest finds this by argument-dependent lookup when it describes a case; cutting the text to
// 20 bytes keeps the million-letter case from flooding the output.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.algorithm << " of " << c.text.size() << " bytes " << c.text.substr(0, 20);
}

class HashText : public testing::TestWithParam<Case> {};

TEST_P(HashText, WritesTheDigestInLowerCaseHex) {
  const Case& c = GetParam();
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(c.algorithm);
  // Has to stop the test, since the empty optional would be dereferenced below.
  ASSERT_TRUE(algorithm);
  StringSink out;
  ASSERT_EQ(messageOf(hashText(c.text, *algorithm, out)), std::nullopt);
  EXPECT_EQ(out.text, c.hex);
}

// The million letters fill 15,625 SHA-256 blocks of 64 bytes, so state carried from block to block
// is covered too. In "\xED\xA0\x80x" the last escape ends before the x, which is no hexadecimal
// digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HashText,
    testing::ValuesIn(std::vector<Case>{
        // The published examples of RFC 1321 and FIPS 180-4.
        {"md5", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"sha1", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"sha256", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"sha384", "abc",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca1"
         "34c825a7"},
        {"sha512", "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23"
         "a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {"sha256", std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // White space alone is a text like any other.
        {"md5", " ", "7215ee9c7d9dc229d2921a40e899ec5f"},
        {"sha1", "a\nb", "fcd127ffa1016069006ad91f3f361248f9bdf272"},
        // Non-ASCII text is hashed as its UTF-8 bytes.
        {"sha384", "匠匣",
         "184a25a979ac8ccc3130c32545e2d8a4574ed6f3845819baf2e197aad8b68eb454be1db7a8da9d4631dd4dfe"
         "ae78e441"},
        // A lone surrogate is hashed as U+FFFD (EF BF BD).
        {"sha256", "\xED\xA0\x80x",
         "a87ce46793cc659b79bd187e998f8488635f707d5be0957e1d565981efd2b04b"},
    }));

TEST(HashTextMessages, AnEmptyTextIsRefused) {
  StringSink out;
  EXPECT_EQ(messageOf(hashText("", HashAlgorithm::kSha256, out)), "请输入要计算哈希的文本");
  // The refusal must come before anything is written.
  EXPECT_EQ(out.text, "");
}

TEST(HashAlgorithms, OnlyTheFiveOptionValuesNameAnAlgorithm) {
  for (const char* name : {"md5", "sha1", "sha256", "sha384", "sha512"}) {
    EXPECT_TRUE(hashAlgorithmNamed(name)) << name;
  }
  // The lookup compares exactly: upper case, a hyphen or an empty name finds nothing.
  for (const char* name : {"SHA256", "sha-256", "crc32", ""}) {
    EXPECT_FALSE(hashAlgorithmNamed(name)) << name;
  }
  EXPECT_EQ(unknownHashAlgorithmMessage("crc32"), "不支持的哈希算法: crc32");
}

TEST(HashBytes, HashesTheBytesAsTheyAreInPieces) {
  // Bytes that are not UTF-8 are hashed unchanged (the command line's files).
  const std::string bytes = "\xED\xA0\x80\xFF";
  Digest pieces(HashAlgorithm::kMd5);
  // Cuts the three-byte sequence ED A0 80 after its first byte, to show that pieces need not end
  // at a character.
  pieces.update(bytes.substr(0, 1));
  pieces.update(bytes.substr(1));
  const Expected<std::string> whole = hexDigest(HashAlgorithm::kMd5, bytes);
  ASSERT_TRUE(whole);
  EXPECT_EQ(pieces.hex().value(), *whole);
  StringSink asText;
  ASSERT_EQ(messageOf(hashText(bytes, HashAlgorithm::kMd5, asText)), std::nullopt);
  // As text, the lone surrogate ED A0 80 is replaced by EF BF BD before hashing, so the two
  // digests must differ.
  EXPECT_NE(asText.text, *whole);
}

}  // namespace
}  // namespace quillbarn
