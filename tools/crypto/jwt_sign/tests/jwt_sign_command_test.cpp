// The commands of "JWT 签名/验证": the bridge's calls.
#include "tools/crypto/jwt_sign/jwt_sign_command.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/json.h"
#include "tools/crypto/jwt_sign/tests/test_vectors.h"

namespace quillbarn {
namespace {

TEST(JwtSignCommand, SignsAndVerifies) {
  const CommandReply signed_ = invokeCommand(
      "jwt_sign",
      R"({"header":"{\"alg\":\"HS256\"}","payload":"{\"nbf\":1700000000,\"exp\":1800000000}","key":"s"})");
  EXPECT_TRUE(signed_.ok);
  EXPECT_EQ(signed_.text, json::quote(jwt_test_vectors::kTimedToken));
  const CommandReply verified =
      invokeCommand("jwt_verify", R"({"token":")" + std::string(jwt_test_vectors::kTimedToken) +
                                      R"(","key":"s","now":1800000001})");
  EXPECT_TRUE(verified.ok);
  EXPECT_EQ(verified.text,
            json::quote("验证未通过\n签名 (HS256)：通过\nexp（过期时间）：未通过（已过期）\n"
                        "nbf（生效时间）：通过"));
  const CommandReply refused =
      invokeCommand("jwt_verify", R"({"token":")" + std::string(jwt_test_vectors::kTimedToken) +
                                      R"(","key":"","now":0})");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "请输入密钥");
}

}  // namespace
}  // namespace quillbarn
