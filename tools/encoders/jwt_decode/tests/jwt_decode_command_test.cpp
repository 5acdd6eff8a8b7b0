/*
 * Calls jwt_decode by name through invokeCommand and checks the reply for plain, timed and
 * malformed tokens.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/command.h"

namespace quillbarn {
namespace {

TEST(JwtDecode, TheCommandRepliesWithBothParts) {
  // {"alg":"HS256","typ":"JWT"} and {"a":1} as base64url.
  const std::string token = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJhIjoxfQ.x";
  const CommandReply reply = invokeCommand("jwt_decode", R"({"text":")" + token + R"("})");
  EXPECT_TRUE(reply.ok);
  // The header and payload are strings that hold JSON, so their quotes and line feeds arrive
  // escaped.
  EXPECT_EQ(
      reply.text,
      R"({"header":"{\n  \"alg\": \"HS256\",\n  \"typ\": \"JWT\"\n}","payload":"{\n  \"a\": 1\n}","times":[]})");
  // {"exp":1700000000} as the payload.
  const CommandReply timed =
      invokeCommand("jwt_decode", R"({"text":"eyJhbGciOiJIUzI1NiJ9.eyJleHAiOjE3MDAwMDAwMDB9.x"})");
  // Compares only the tail of the reply; without the key, find gives npos and substr throws.
  EXPECT_EQ(timed.text.substr(timed.text.find("\"times\"")),
            R"("times":[{"name":"exp","seconds":1700000000}]})");
  // One dot makes two parts, and decodeJwt wants exactly two dots.
  const CommandReply failed = invokeCommand("jwt_decode", R"({"text":"a.b"})");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text, "无效的 JWT 格式（应有 3 部分）");
}

}  // namespace
}  // namespace quillbarn
