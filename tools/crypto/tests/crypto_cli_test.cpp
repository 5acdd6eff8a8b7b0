// The crypto tools' quillbarn-cli subcommands: secrets come from a file or standard input only.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_path.h"
#include "tools/crypto/hmac/hmac.h"
#include "tools/crypto/jwt_sign/tests/test_vectors.h"
#include "tools/crypto/tests/test_support.h"

namespace quillbarn {
namespace {

using testing_support::toHex;

CliRun run(std::vector<std::string_view> args, std::string_view input = "") {
  return runCliWith(std::move(args), input);
}

// Fixture for tests that need key, password or token files. file() writes one and records its
// path, and TearDown, which googletest runs even after a failed ASSERT, removes them all.
class CryptoCli : public testing::Test {
 protected:
  // A file holding `text`, removed after the test.
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = tempPath("crypto_cli_" + name);
    std::ofstream(path, std::ios::binary) << text;
    paths_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string& path : paths_) std::remove(path.c_str());
  }

 private:
  std::vector<std::string> paths_;
};

TEST_F(CryptoCli, AesEncryptsAndDecryptsWithTheKeyFromAFile) {
  const std::string key = file("key", "my key\n");
  const CliRun encrypted = run({"aes", "encrypt", "--key-file", key}, "秘密\n");
  ASSERT_EQ(encrypted.status, 0) << encrypted.err;
  EXPECT_EQ(encrypted.out.size(), 45u);  // 44 Base64 characters and a line break
  // The key file's final line break is no part of the key, as in the window's one-line field.
  const std::string sameKey = file("same-key", "my key");
  // The file keeps the line break that ends the output, so decryption has to accept it.
  const std::string input = file("input", encrypted.out);
  const CliRun decrypted = run({"aes", "decrypt", "--key-file", sameKey, input});
  EXPECT_EQ(decrypted.status, 0) << decrypted.err;
  // Only the key loses its final break. The input's own is encrypted and comes back, and decrypt
  // adds none.
  EXPECT_EQ(decrypted.out, "秘密\n");
}

// One command line that must fail. In the cases below status 2 goes with the usage text and status
// 1 with a message.
struct FailureCase {
  std::vector<std::string_view> args;
  std::string input;
  int status;
  std::string err;  // "" for the usage text
};

class CryptoCliFailure : public testing::TestWithParam<FailureCase> {};

void PrintTo(const FailureCase& c, std::ostream* os) {
  for (const std::string_view arg : c.args) *os << arg << " ";
}

TEST_P(CryptoCliFailure, PrintsTheMessageOrTheUsage) {
  const CliRun result = run(GetParam().args, GetParam().input);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.out, "");
  if (GetParam().err.empty()) {
    EXPECT_TRUE(result.err.starts_with("用法:")) << result.err;
  } else {
    EXPECT_EQ(result.err, GetParam().err);
  }
}

// Without an input path the input is standard input, so "--key-file -" clashes when encrypting or
// signing. A bad option value, such as a bcrypt cost of 15 or "soon" as the time, brings the
// usage. The bcrypt password "\n" loses its one line break and is then empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CryptoCliFailure,
    testing::ValuesIn(std::vector<FailureCase>{
        {{"aes", "encrypt"}, "text", 2, ""},
        {{"aes", "encrypt", "--key-file"}, "text", 2, ""},
        {{"aes", "scramble", "--key-file", "-"}, "text", 2, ""},
        {{"aes", "encrypt", "--key-file", "-"}, "text", 1, "密钥与输入不能都取自标准输入\n"},
        {{"aes", "encrypt", "--key-file", "/nonexistent/key"},
         "text",
         1,
         "无法打开文件 /nonexistent/key: No such file or directory\n"},
        {{"hmac", "md5"}, "text", 2, ""},
        {{"hmac", "sha256"}, "", 1, "请输入要计算的内容\n"},
        {{"rsa", "-b", "3072"}, "", 2, ""},
        {{"rsa", "extra"}, "", 2, ""},
        {{"bcrypt", "hash", "-c", "15"}, "pw", 2, ""},
        {{"bcrypt", "hash"}, "\n", 1, "请输入密码\n"},
        {{"bcrypt", "verify", "not-a-hash"}, "pw", 1, "无效的 Bcrypt 哈希\n"},
        {{"bcrypt", "check"}, "pw", 2, ""},
        {{"jwt-sign", "sign"}, "{}", 2, ""},
        {{"jwt-sign", "check", "--key-file", "-"}, "s", 2, ""},
        {{"jwt-sign", "verify", "--key-file", "-", "--now", "soon"}, "s", 2, ""},
        {{"jwt-sign", "sign", "--key-file", "-"}, "{}", 1, "密钥与输入不能都取自标准输入\n"},
    }));

TEST_F(CryptoCli, HmacTakesTheKeyFromAFileOrUsesTheFallbackKey) {
  // Both bytes of "\r\n" are dropped, so the result must equal hmacBytes with the bare "Jefe".
  const std::string key = file("key", "Jefe\r\n");
  const CliRun keyed = run({"hmac", "SHA-256", "--key-file", key}, "what do ya want?");
  EXPECT_EQ(keyed.status, 0) << keyed.err;
  EXPECT_EQ(keyed.out, toHex(*hmacBytes("SHA-256", "Jefe", "what do ya want?")) + "\n");
  // Without --key-file the command must give what this key gives. The two runs also show that
  // sha512 and sha-512 name one algorithm.
  const std::string fallback = file("fallback", "qzx");
  const CliRun typed = run({"hmac", "sha512", "--key-file", fallback}, "text");
  const CliRun unkeyed = run({"hmac", "sha-512"}, "text");
  EXPECT_EQ(unkeyed.status, 0) << unkeyed.err;
  // SHA-512 gives 64 bytes, so 128 hex digits and a line break.
  EXPECT_EQ(unkeyed.out.size(), 129u);
  EXPECT_EQ(unkeyed.out, typed.out);
}

TEST_F(CryptoCli, RsaWritesThePublicThenThePrivateKey) {
  const CliRun result = run({"rsa", "-b", "1024"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::size_t lineEnd = result.out.find('\n');
  ASSERT_NE(lineEnd, std::string::npos);
  EXPECT_EQ(lineEnd, 216u);
  EXPECT_TRUE(result.out.ends_with("\n"));
  // The next break after the first must be the last character, so there are exactly two lines.
  // With a single line find gives npos and this fails.
  EXPECT_EQ(result.out.find('\n', lineEnd + 1), result.out.size() - 1);
}

TEST_F(CryptoCli, BcryptHashesAndVerifiesWithTheStatusTellingAMatch) {
  // Cost 4 is the lowest bcrypt allows and keeps the test quick. It shows as 04 in the hash.
  const CliRun hashed = run({"bcrypt", "hash", "-c", "4"}, "pass word\n");
  ASSERT_EQ(hashed.status, 0) << hashed.err;
  ASSERT_EQ(hashed.out.size(), 61u);
  // Drops the line break after the 60 characters, so that the hash can go back in as an argument.
  const std::string hash = hashed.out.substr(0, 60);
  EXPECT_TRUE(hash.starts_with("$2b$04$"));
  const std::string password = file("password", "pass word");
  const CliRun matched = run({"bcrypt", "verify", hash, password});
  EXPECT_EQ(matched.status, 0);
  EXPECT_EQ(matched.out, "密码匹配\n");
  // A mismatch is told on standard output like a match, and only the status sets the two apart for
  // a script.
  const CliRun mismatched = run({"bcrypt", "verify", hash}, "pass words");
  EXPECT_EQ(mismatched.status, 1);
  EXPECT_EQ(mismatched.out, "密码不匹配\n");
}

TEST_F(CryptoCli, JwtSignSignsWithTheKeyFileAndVerifiesAtTheGivenTime) {
  const std::string secret = file("secret", "s\n");
  const CliRun made =
      run({"jwt-sign", "sign", "--key-file", secret, "--header", R"({"alg":"HS256"})"},
          R"({"nbf":1700000000,"exp":1800000000})");
  EXPECT_EQ(made.status, 0) << made.err;
  // An HMAC signature is deterministic, so the whole token can be compared with the stored one.
  EXPECT_EQ(made.out, std::string(jwt_test_vectors::kTimedToken) + "\n");
  const std::string token = file("token", std::string(jwt_test_vectors::kTimedToken));
  // 1750000000 lies between nbf and exp, so all three checks pass. 1600000000 below comes before
  // nbf, so verification fails with the same key and token.
  const CliRun valid =
      run({"jwt-sign", "verify", "--key-file", secret, "--now", "1750000000", token});
  EXPECT_EQ(valid.status, 0) << valid.err;
  EXPECT_EQ(valid.out,
            "验证通过\n签名 (HS256)：通过\nexp（过期时间）：通过\nnbf（生效时间）：通过\n");
  const CliRun early =
      run({"jwt-sign", "verify", "--key-file", secret, "--now", "1600000000", token});
  EXPECT_EQ(early.status, 1);
}

TEST_F(CryptoCli, JwtSignSignsWithAPemKeyFile) {
  const std::string key = file("ed", std::string(jwt_test_vectors::kEdPrivate));
  const std::string publicKey = file("ed_pub", std::string(jwt_test_vectors::kEdPublic));
  const CliRun made =
      run({"jwt-sign", "sign", "--key-file", key, "--header", R"({"alg":"EdDSA"})"}, "{}");
  ASSERT_EQ(made.status, 0) << made.err;
  // Verification takes the public key, and the token comes in by standard input with its final
  // line break.
  const CliRun checked = run({"jwt-sign", "verify", "--key-file", publicKey}, made.out);
  EXPECT_EQ(checked.status, 0) << checked.err;
}

}  // namespace
}  // namespace quillbarn
