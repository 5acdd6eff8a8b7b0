/*
 * Tests RSA key generation through the function itself, the openssl command line and the
 * rsa_generate command. Both keys arrive as Base64 text, so the tests decode them to DER and then
 * parse that with readPublic and readPrivate or compare raw bytes. The two helpers return a null
 * Key on bad DER, which the tests check before they use the key. Refused sizes give the same
 * message from the function and the command.
 */
#include "tools/crypto/rsa/rsa.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/owned.h"
#include "core/text/base64.h"
#include "tests/support/failure_message.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

using testing_support::toHex;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

Key readPublic(std::string_view der) {
  const auto* p = reinterpret_cast<const unsigned char*>(der.data());
  Key key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())));
  // d2i_PUBKEY moves p past what it parsed, so p at the end proves that no bytes trail the key. A
  // failed parse leaves p where it was and fails here too.
  EXPECT_EQ(p, reinterpret_cast<const unsigned char*>(der.data() + der.size()));
  return key;
}

Key readPrivate(std::string_view der) {
  const auto* p = reinterpret_cast<const unsigned char*>(der.data());
  PKCS8_PRIV_KEY_INFO* info = d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, static_cast<long>(der.size()));
  if (info == nullptr) return nullptr;
  // EVP_PKCS82PKEY builds a key of its own, so info is freed here whether or not the conversion
  // worked.
  Key key(EVP_PKCS82PKEY(info));
  PKCS8_PRIV_KEY_INFO_free(info);
  return key;
}

std::string publicExponentHex(EVP_PKEY* key) {
  // Starting from null makes OpenSSL allocate the number, which is then freed here like the text
  // from BN_bn2hex.
  BIGNUM* exponent = nullptr;
  if (EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_E, &exponent) != 1) return "";
  char* hex = BN_bn2hex(exponent);
  std::string text(hex);
  OPENSSL_free(hex);
  BN_free(exponent);
  return text;
}

// The content of the outer DER SEQUENCE.
std::string_view sequenceContent(std::string_view der) {
  // Skips the tag, the length byte and, in the long form, the further length bytes it counts. The
  // 162-byte key starts 30 81 9f: 0x81 & 0x7f is 1, so 3 bytes go and 159 are left. Needs at least
  // two bytes.
  const auto lengthByte = static_cast<unsigned char>(der[1]);
  return der.substr(2 + (lengthByte & 0x80 ? lengthByte & 0x7f : 0));
}

struct SizeCase {
  int bits;
  // The modulus has its top bit set, so DER puts a zero byte before it and the length is fixed.
  // For 1024 bits: modulus 132 and exponent 5 with their headers, 140 in their SEQUENCE, 144 in
  // the BIT STRING, 159 with the 15-byte algorithm, 162 in all.
  std::size_t publicDerLength;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.bits << " bits"; }

class RsaKeyPairTest : public testing::TestWithParam<SizeCase> {};

// rsaEncryption (1.2.840.113549.1.1.1) with NULL parameters.
const std::string kAlgorithmHex = "300d06092a864886f70d0101010500";

TEST_P(RsaKeyPairTest, ExportsAMatchingSpkiAndPkcs8Pair) {
  const Expected<RsaKeyPair> pair = generateRsaKeyPair(GetParam().bits);
  ASSERT_TRUE(pair);
  // Padded Base64 takes 4 characters for every 3 bytes begun: (162 + 2) / 3 is 54, giving 216, and
  // 294 bytes give 392.
  EXPECT_EQ(pair->publicKey.size(), (GetParam().publicDerLength + 2) / 3 * 4);
  const std::optional<std::string> publicDer = decodeBase64(pair->publicKey);
  const std::optional<std::string> privateDer = decodeBase64(pair->privateKey.view());
  ASSERT_TRUE(publicDer && privateDer);
  EXPECT_EQ(publicDer->size(), GetParam().publicDerLength);
  // SubjectPublicKeyInfo: SEQUENCE { AlgorithmIdentifier, BIT STRING }.
  EXPECT_EQ(toHex(sequenceContent(*publicDer).substr(0, 15)), kAlgorithmHex);
  // PrivateKeyInfo: SEQUENCE { version 0, AlgorithmIdentifier, OCTET STRING }.
  EXPECT_EQ(toHex(sequenceContent(*privateDer).substr(0, 3)), "020100");
  EXPECT_EQ(toHex(sequenceContent(*privateDer).substr(3, 15)), kAlgorithmHex);

  const Key publicKey = readPublic(*publicDer);
  const Key privateKey = readPrivate(*privateDer);
  ASSERT_TRUE(publicKey && privateKey);
  EXPECT_EQ(EVP_PKEY_get_base_id(publicKey.get()), EVP_PKEY_RSA);
  EXPECT_EQ(EVP_PKEY_get_bits(publicKey.get()), GetParam().bits);
  EXPECT_EQ(publicExponentHex(publicKey.get()), "010001");
  // Only 1 means equal. EVP_PKEY_eq can also return a negative number, which a plain truth test
  // would accept.
  EXPECT_EQ(EVP_PKEY_eq(publicKey.get(), privateKey.get()), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RsaKeyPairTest,
                         testing::ValuesIn(std::vector<SizeCase>{{1024, 162}, {2048, 294}}));

TEST(RsaKeyPair, TwoGenerationsGiveTwoPairs) {
  const Expected<RsaKeyPair> first = generateRsaKeyPair(1024);
  const Expected<RsaKeyPair> second = generateRsaKeyPair(1024);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->publicKey, second->publicKey);
  EXPECT_NE(first->privateKey.view(), second->privateKey.view());
}

TEST(RsaKeyPair, RefusesSizesItDoesNotOffer) {
  for (const int bits : {0, 512, 1000, 3072, 8192}) {
    EXPECT_EQ(messageOf(generateRsaKeyPair(bits)), "密钥生成失败") << bits;
  }
}

// The openssl command line reads both keys and derives the same public key from the private one.
TEST(RsaKeyPair, OpensslPkeyReadsThePairAsMatching) {
  if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  const Expected<RsaKeyPair> pair = generateRsaKeyPair(2048);
  ASSERT_TRUE(pair);
  const std::filesystem::path folder = testing::TempDir();
  const std::string publicPath = folder / "quillbarn_rsa_public.der";
  const std::string privatePath = folder / "quillbarn_rsa_private.der";
  const std::string derivedPath = folder / "quillbarn_rsa_derived.der";
  // The temporary stream closes at the end of the statement, so the file is complete before
  // openssl opens it.
  std::ofstream(publicPath, std::ios::binary) << *decodeBase64(pair->publicKey);
  std::ofstream(privatePath, std::ios::binary) << *decodeBase64(pair->privateKey.view());
  // Expectations, not assertions, from here on: a failure still lets the test reach the removal of
  // the files.
  EXPECT_EQ(
      std::system(("openssl pkey -pubin -inform DER -in " + publicPath + " -noout > /dev/null 2>&1")
                      .c_str()),
      0);
  EXPECT_EQ(std::system(
                ("openssl pkey -inform DER -in " + privatePath + " -check -noout > /dev/null 2>&1")
                    .c_str()),
            0);
  EXPECT_EQ(std::system(("openssl pkey -inform DER -in " + privatePath +
                         " -pubout -outform DER -out " + derivedPath + " 2> /dev/null")
                            .c_str()),
            0);
  EXPECT_EQ(testing_support::readFile(derivedPath), *decodeBase64(pair->publicKey));
  for (const std::string& path : {publicPath, privatePath, derivedPath}) std::remove(path.c_str());
}

TEST(RsaCommand, RepliesWithBothKeysOrTheMessage) {
  const CommandReply reply = invokeCommand("rsa_generate", R"({"bits":1024})");
  ASSERT_TRUE(reply.ok);
  const json::ParseResult parsed = json::parse(reply.text);
  ASSERT_TRUE(parsed.ok()) << reply.text;
  EXPECT_EQ(testing_support::member(parsed.document.root(), "publicKey").size(), 216u);
  EXPECT_TRUE(
      readPrivate(*decodeBase64(testing_support::member(parsed.document.root(), "privateKey"))));

  // A size not offered, a string, a fraction and an absent value all end in the one message.
  for (const std::string_view args :
       {R"({"bits":3072})", R"({"bits":8192})", R"({"bits":"2048"})", R"({"bits":2048.5})", "{}"}) {
    const CommandReply refused = invokeCommand("rsa_generate", args);
    EXPECT_FALSE(refused.ok) << args;
    EXPECT_EQ(refused.text, "密钥生成失败") << args;
  }
}

}  // namespace
}  // namespace quillbarn
