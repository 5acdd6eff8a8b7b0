// The commands of "JWT 签名/验证" and its quillbarn-cli subcommand, whose key comes from a file.
#include "tools/crypto/jwt_sign/jwt_sign_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_path.h"
#include "tools/crypto/jwt_sign/tests/test_keys.h"

namespace quillbarn {
namespace {

// {"alg":"HS256"} and {"nbf":1700000000,"exp":1800000000} under the secret "s" (Python's hmac).
constexpr std::string_view kTimed =
    "eyJhbGciOiJIUzI1NiJ9.eyJuYmYiOjE3MDAwMDAwMDAsImV4cCI6MTgwMDAwMDAwMH0."
    "OCyqHahoSSUp_L0KlGDn9ZGECdc5fmS0zAeES_wq9BM";

TEST(JwtSignCommand, SignsAndVerifies) {
  const CommandReply signed_ = invokeCommand(
      "jwt_sign",
      R"({"header":"{\"alg\":\"HS256\"}","payload":"{\"nbf\":1700000000,\"exp\":1800000000}","key":"s"})");
  EXPECT_TRUE(signed_.ok);
  EXPECT_EQ(signed_.text, json::quote(kTimed));
  const CommandReply verified = invokeCommand(
      "jwt_verify", R"({"token":")" + std::string(kTimed) + R"(","key":"s","now":1800000001})");
  EXPECT_TRUE(verified.ok);
  EXPECT_EQ(verified.text,
            json::quote("验证未通过\n签名 (HS256)：通过\nexp（过期时间）：未通过（已过期）\n"
                        "nbf（生效时间）：通过"));
  const CommandReply refused =
      invokeCommand("jwt_verify", R"({"token":")" + std::string(kTimed) + R"(","key":"","now":0})");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "请输入密钥");
}

class JwtSignCli : public testing::Test {
 protected:
  std::string file(const std::string& name, std::string_view text) {
    const std::string path = tempPath("jwt_sign_cli_" + name);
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

TEST_F(JwtSignCli, SignsWithTheKeyFileAndVerifiesAtTheGivenTime) {
  const std::string secret = file("secret", "s\n");
  const CliRun made =
      runCliWith({"jwt-sign", "sign", "--key-file", secret, "--header", R"({"alg":"HS256"})"},
                 R"({"nbf":1700000000,"exp":1800000000})");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, std::string(kTimed) + "\n");
  const std::string token = file("token", kTimed);
  const CliRun valid =
      runCliWith({"jwt-sign", "verify", "--key-file", secret, "--now", "1750000000", token});
  EXPECT_EQ(valid.status, 0) << valid.err;
  EXPECT_EQ(valid.out,
            "验证通过\n签名 (HS256)：通过\nexp（过期时间）：通过\nnbf（生效时间）：通过\n");
  const CliRun early =
      runCliWith({"jwt-sign", "verify", "--key-file", secret, "--now", "1600000000", token});
  EXPECT_EQ(early.status, kCliFailure);
}

TEST_F(JwtSignCli, SignsWithAPemKeyFile) {
  const std::string key = file("ed", jwt_test_keys::kEdPrivate);
  const std::string publicKey = file("ed_pub", jwt_test_keys::kEdPublic);
  const CliRun made =
      runCliWith({"jwt-sign", "sign", "--key-file", key, "--header", R"({"alg":"EdDSA"})"}, "{}");
  ASSERT_EQ(made.status, 0) << made.err;
  const CliRun checked = runCliWith({"jwt-sign", "verify", "--key-file", publicKey}, made.out);
  EXPECT_EQ(checked.status, 0) << checked.err;
}

TEST_F(JwtSignCli, RefusesWhatItCannotUse) {
  const std::string secret = file("secret", "s");
  for (const auto& [args, input, err] :
       std::vector<std::tuple<std::vector<std::string_view>, std::string, std::string>>{
           {{"jwt-sign", "sign", "{}"}, "", ""},
           {{"jwt-sign", "check", "--key-file", secret}, "", ""},
           {{"jwt-sign", "verify", "--key-file", secret, "--now", "soon"}, "", ""},
           {{"jwt-sign", "sign", "--key-file", "-"}, "{}", "密钥与输入不能都取自标准输入\n"},
           {{"jwt-sign", "sign", "--key-file", secret, "--header", R"({"alg":"HS1"})"},
            "{}",
            "不支持的算法：HS1\n"},
       }) {
    const CliRun run = runCliWith(args, input);
    EXPECT_NE(run.status, 0) << args[1];
    if (!err.empty()) {
      EXPECT_EQ(run.err, err) << args[1];
    }
  }
}

}  // namespace
}  // namespace quillbarn
