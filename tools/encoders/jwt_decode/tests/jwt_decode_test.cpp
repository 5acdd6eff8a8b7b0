#include "tools/encoders/jwt_decode/jwt_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/base64.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// JSON text as a token part: base64url without padding.
std::string part(std::string_view json) {
  std::string text = encodeBase64(json);
  // For an empty text find_last_not_of returns npos, and npos + 1 wraps to 0, so the erase is
  // still valid.
  text.erase(text.find_last_not_of('=') + 1);
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  return text;
}

const std::string kHeader = part(R"({"alg":"HS256","typ":"JWT"})");
const std::string kPrettyHeader = "{\n  \"alg\": \"HS256\",\n  \"typ\": \"JWT\"\n}";

// An empty message marks a case that must decode; otherwise header and payload are not looked at.
struct Case {
  std::string token;
  std::string header;   // when it decodes
  std::string payload;  // when it decodes
  std::string message;  // when it fails
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.token); }

class JwtDecode : public testing::TestWithParam<Case> {};

TEST_P(JwtDecode, ShowsHeaderAndPayloadOrTheMessage) {
  const Case& c = GetParam();
  const Expected<DecodedJwt> result = decodeJwt(c.token);
  if (c.message.empty()) {
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->header, c.header);
    EXPECT_EQ(result->payload, c.payload);
  } else {
    EXPECT_EQ(messageOf(result), c.message);
  }
}

constexpr const char* kBadToken = "解码失败，Token 格式不正确";
constexpr const char* kBadShape = "无效的 JWT 格式（应有 3 部分）";

INSTANTIATE_TEST_SUITE_P(
    Cases, JwtDecode,
    testing::ValuesIn(std::vector<Case>{
        // Numbers as typed (times stay numbers), keys in the formatter's order.
        {kHeader + "." + part(R"({"sub":"1","iat":1516239022,"n":1.50,"b":2,"1":0})") + ".sig",
         kPrettyHeader,
         "{\n  \"1\": 0,\n  \"sub\": \"1\",\n  \"iat\": 1516239022,\n  \"n\": 1.50,\n  \"b\": 2\n}",
         ""},
        // Chinese text makes "-" and "_" appear; an empty signature is fine; white space trims.
        {"\n " + kHeader + ".eyJ1c2VyIjoi5rWL6K-V55So5oi3In0.\u3000", kPrettyHeader,
         "{\n  \"user\": \"测试用户\"\n}", ""},
        // The standard alphabet and padding are read too; any JSON value will do.
        {encodeBase64("[]") + "." + encodeBase64("\"s\"") + ".", "[]", "\"s\"", ""},
        // An Authorization header value: the scheme in any case, then white space.
        {"Bearer " + kHeader + ".e30.s", kPrettyHeader, "{}", ""},
        {"bearer\t\u3000" + kHeader + ".e30.s", kPrettyHeader, "{}", ""},
        {"Bearer" + kHeader + ".e30.s", "", "", kBadToken},
        {"Bearer ", "", "", kBadShape},
        {"", "", "", "请输入 JWT Token"},
        {" \t\u3000", "", "", "请输入 JWT Token"},
        {"a.b", "", "", kBadShape},
        {"a.b.c.d", "", "", kBadShape},
        {"abc", "", "", kBadShape},
        {"..", "", "", kBadToken},
        {kHeader + "..", "", "", kBadToken},
        {kHeader + "." + part("not json") + ".s", "", "", kBadToken},
        {kHeader + "." + part("{\"a\":\"\xFF\"}") + ".s", "", "", kBadToken},
        {kHeader + ".e30*.s", "", "", kBadToken},
        {kHeader + ".e.s", "", "", kBadToken},
    }));

struct TimesCase {
  std::string payload;
  std::vector<std::string> times;  // "name=seconds"
};

void PrintTo(const TimesCase& c, std::ostream* out) { *out << quoted(c.payload); }

class JwtTimes : public testing::TestWithParam<TimesCase> {};

TEST_P(JwtTimes, NumericTimeClaimsInTheirOrder) {
  const Expected<DecodedJwt> result = decodeJwt(kHeader + "." + part(GetParam().payload) + ".s");
  ASSERT_TRUE(result) << result.error().message;
  std::vector<std::string> times;
  for (const TimeClaim& claim : result->times) times.push_back(claim.name + "=" + claim.seconds);
  EXPECT_EQ(times, GetParam().times);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JwtTimes,
    testing::ValuesIn(std::vector<TimesCase>{
        {R"({"exp":1700000000,"sub":"x","nbf":1.5e9,"iat":1516239022})",
         {"iat=1516239022", "nbf=1.5e9", "exp=1700000000"}},
        // Not a number, nested, or not an object: no time; a repeated key counts as its last.
        {R"({"exp":"1700000000","nbf":null,"x":{"iat":1}})", {}},
        {R"([1,2])", {}},
        {R"({"exp":1,"exp":2})", {"exp=2"}},
        {R"({"exp":-1})", {"exp=-1"}},
    }));

TEST(JwtDecode, AnIndentationBombIsRefused) {
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  EXPECT_EQ(messageOf(decodeJwt(kHeader + "." + part(deep) + ".s")), "解码结果过大（超过 1 GiB）");
}

}  // namespace
}  // namespace quillbarn
