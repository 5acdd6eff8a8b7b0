#include "tools/crypto/jwt_sign/jwt_sign.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tools/crypto/jwt_sign/tests/test_vectors.h"

namespace quillbarn {
namespace {

using namespace jwt_test_vectors;

constexpr std::string_view kPayload = R"({"sub": "1234567890", "name": "张三", "iat": 1516239022})";

// The token Python's json.dumps(separators=(",", ":")) and base64.urlsafe_b64encode make of
// kPayload with {"alg": ALG, "typ": "JWT"}, before the signature.
std::string signingInput(std::string_view headerPart) {
  return std::string(headerPart) +
         ".eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IuW8oOS4iSIsImlhdCI6MTUxNjIzOTAyMn0.";
}

// The deterministic algorithms: signatures by Python's hmac (HS*) and by openssl dgst -sign
// (RS256) and openssl pkeyutl -sign -rawin (EdDSA).
struct Signing {
  std::string alg;
  std::string_view key;
  std::string token;
};

void PrintTo(const Signing& c, std::ostream* out) { *out << c.alg; }

class JwtSigning : public testing::TestWithParam<Signing> {};

TEST_P(JwtSigning, MakesTheReferenceToken) {
  const std::string header = R"({"alg": ")" + GetParam().alg + R"(", "typ": "JWT"})";
  const Expected<std::string> token = signJwt(header, kPayload, GetParam().key);
  ASSERT_EQ(messageOf(token), std::nullopt);
  EXPECT_EQ(*token, GetParam().token);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JwtSigning,
    testing::ValuesIn(std::vector<Signing>{
        {"HS256", "your-256-bit-secret",
         signingInput("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9") +
             "Y6AXDtP981S6OLbe4mmdxc_js1EcF5mFKF6CKeIa-U8"},
        {"HS384", "密钥",
         signingInput("eyJhbGciOiJIUzM4NCIsInR5cCI6IkpXVCJ9") +
             "T5riavFHXAruuwTk3WKdGK0sTJzXaK5NLDF-_s7PmmhXosiRPNeqNfzNkImwR5JH"},
        {"HS512", "k",
         signingInput("eyJhbGciOiJIUzUxMiIsInR5cCI6IkpXVCJ9") +
             "uQXbZmsmdmiPvuBwlBQBIIdleA3lXQdIkPDuljzianOqLW7mXRufbpJzlro0l036afhQaKu6hVG2XvWTvsHoR"
             "w"},
        {"RS256", kRsaPrivate,
         signingInput("eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9") +
             "EbDODjLJtgayer5Llzaly2FeU4AEbWRKwax4xRHqeUNmu7WwS1RhDyASxZKikpiGVf0zKZmHCpFHy4tIi6H6W"
             "b"
             "BPXX6D77IDutzyPMULptkEJiJMndOYjoGa3FE-IJ0A_ZnooLtS-vPsdoOdrsSHOH1xJ4DbCwkP7uJM98u-"
             "WVEx"
             "BX66td0pufigt_c4HN5f4_nsLgAYOjee_5I4h3SCD-azwCEMcK45QCrA_KuAnKHTZtgzLNm3-uyFDGE7BtHN9"
             "_RqzHgvm3nxZ0ks1YS4zPtPJLPseNCKzrBhjC90Why-"
             "TL1LaMezhuXdp6w6HKrUK779HcTpT6y4AKv7c03Bvw"},
        {"EdDSA", kEdPrivate,
         signingInput("eyJhbGciOiJFZERTQSIsInR5cCI6IkpXVCJ9") +
             "bUz-ThhRvSHTyRPW9X0fGRZ8EQ7KDzr0nLcaiN-goz629OJqT8tcP59-"
             "DkPR2Sfy9PZ5qPqlYiACRjOxC1L1AA"},
    }));

// Tokens made by Python and openssl (PS256 with rsa_padding_mode:pss and rsa_pss_saltlen:digest;
// ES256 as openssl's DER signature taken apart into R and S), checked at a given time.
struct Verifying {
  std::string label;
  std::string token;
  std::string_view key;
  std::int64_t now;
  std::string verdict;
};

void PrintTo(const Verifying& c, std::ostream* out) { *out << c.label; }

class JwtVerifying : public testing::TestWithParam<Verifying> {};

TEST_P(JwtVerifying, GivesEachCheck) {
  const Expected<JwtChecks> checks = verifyJwt(GetParam().token, GetParam().key, GetParam().now);
  ASSERT_EQ(messageOf(checks), std::nullopt);
  EXPECT_EQ(describeJwtChecks(*checks), GetParam().verdict);
}

const std::string kHs256 = signingInput("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9") +
                           "Y6AXDtP981S6OLbe4mmdxc_js1EcF5mFKF6CKeIa-U8";
const std::string kPs256 =
    signingInput("eyJhbGciOiJQUzI1NiIsInR5cCI6IkpXVCJ9") +
    "dIhi6QWnQmF-_TN6zRtneDXYPu8eetvUXHzi0vvFXltFEVRc-x-QTm3_m4OXMtukmQyBu8F3ABnjP0Cn3RJ0YkcqyZPz"
    "DH6vK-IpZJq0VkmF6bx41cbRkrDO3VuhjWRW_90qZa0AYcl4HBFHni2UF-A46DeCde5l0ZvR9XBVQqvdjGiWZ9aBjtUA"
    "BbfyQyuUkxyk18SPV_ADwIWa1PZGlRj81DLQSJK6oiMsbFppl1kv5rP5D9d0TowHxLgg56gi0uZ3pJmBVCfl4DGOBeNu"
    "MxA3cpIiLexALX5gUu8YX9rPa1-X2rAyWs9VbQfg92koLXgEIe1KeI2ruoic6feHXA";
const std::string kEs256 =
    signingInput("eyJhbGciOiJFUzI1NiIsInR5cCI6IkpXVCJ9") +
    "GRo_mj9cUaARiEm-38DIz9fQs4K3kcny7X426k6ujAWp4wOBEkhAEnkI3udCKDFGda4-ymUrbrQ-wuNEQ4BNTw";
const std::string kRs256 =
    signingInput("eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9") +
    "EbDODjLJtgayer5Llzaly2FeU4AEbWRKwax4xRHqeUNmu7WwS1RhDyASxZKikpiGVf0zKZmHCpFHy4tIi6H6Wb"
    "BPXX6D77IDutzyPMULptkEJiJMndOYjoGa3FE-IJ0A_ZnooLtS-vPsdoOdrsSHOH1xJ4DbCwkP7uJM98u-WVEx"
    "BX66td0pufigt_c4HN5f4_nsLgAYOjee_5I4h3SCD-azwCEMcK45QCrA_KuAnKHTZtgzLNm3-uyFDGE7BtHN9"
    "_RqzHgvm3nxZ0ks1YS4zPtPJLPseNCKzrBhjC90Why-TL1LaMezhuXdp6w6HKrUK779HcTpT6y4AKv7c03Bvw";
const std::string kEdDsa =
    signingInput("eyJhbGciOiJFZERTQSIsInR5cCI6IkpXVCJ9") +
    "bUz-ThhRvSHTyRPW9X0fGRZ8EQ7KDzr0nLcaiN-goz629OJqT8tcP59-DkPR2Sfy9PZ5qPqlYiACRjOxC1L1AA";
constexpr std::string_view kSignatureOnly =
    "验证通过\n签名 (%)：通过\nexp（过期时间）：未设置\nnbf（生效时间）：未设置";

std::string passed(std::string_view alg) {
  std::string verdict(kSignatureOnly);
  verdict.replace(verdict.find('%'), 1, alg);
  return verdict;
}

std::string tampered(std::string token) {
  token.back() = token.back() == 'A' ? 'B' : 'A';
  return token;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JwtVerifying,
    testing::ValuesIn(std::vector<Verifying>{
        {"Hs256", kHs256, "your-256-bit-secret", 0, passed("HS256")},
        {"Hs256WithBearer", "Bearer  " + kHs256 + "\n", "your-256-bit-secret", 0, passed("HS256")},
        {"Ps256", kPs256, kRsaPublic, 0, passed("PS256")},
        {"Es256", kEs256, kEcPublic, 0, passed("ES256")},
        {"Rs256WithAJwk", kRs256, kRsaJwk, 0, passed("RS256")},
        {"Es256WithAJwk", kEs256, kEcJwk, 0, passed("ES256")},
        {"EdDsaWithAJwk", kEdDsa, kEdJwk, 0, passed("EdDSA")},
        {"Es256WithACertificate", kEs256, kEcCertificate, 0, passed("ES256")},
        {"Es256WithThePrivateKey", kEs256, kEcPrivate, 0, passed("ES256")},
        {"WrongSecret", kHs256, "your-256-bit-secreT", 0,
         "验证未通过\n签名 "
         "(HS256)：未通过（签名不匹配）\nexp（过期时间）：未设置\nnbf（生效时间）：未设置"},
        {"TamperedEs256", tampered(kEs256), kEcPublic, 0,
         "验证未通过\n签名 "
         "(ES256)：未通过（签名不匹配）\nexp（过期时间）：未设置\nnbf（生效时间）：未设置"},
        {"ShortEs256", kEs256.substr(0, kEs256.size() - 4), kEcPublic, 0,
         "验证未通过\n签名 "
         "(ES256)：未通过（签名不匹配）\nexp（过期时间）：未设置\nnbf（生效时间）：未设置"},
        {"BeforeNbf", std::string(kTimedToken), "s", 1699999999,
         "验证未通过\n签名 "
         "(HS256)：通过\nexp（过期时间）：通过\nnbf（生效时间）：未通过（尚未生效）"},
        {"AtNbf", std::string(kTimedToken), "s", 1700000000,
         "验证通过\n签名 (HS256)：通过\nexp（过期时间）：通过\nnbf（生效时间）：通过"},
        {"AtExp", std::string(kTimedToken), "s", 1800000000,
         "验证未通过\n签名 "
         "(HS256)：通过\nexp（过期时间）：未通过（已过期）\nnbf（生效时间）：通过"},
        {"FractionalExp",
         "eyJhbGciOiJIUzI1NiJ9.eyJleHAiOjE3MDAwMDAwMDAuMH0.dE6kOz-jph9jSYr-Ej5b1_"
         "qSqmJ8NssXNXmtVKo4cbE",
         "s", 1699999999,
         "验证通过\n签名 (HS256)：通过\nexp（过期时间）：通过\nnbf（生效时间）：未设置"},
    }));

// PS256 and ES256 signatures are random: what the tool signs, it verifies.
TEST(JwtSigning, RandomisedSignaturesVerify) {
  for (const auto& [alg, privateKey, publicKey] :
       std::vector<std::tuple<std::string, std::string_view, std::string_view>>{
           {"PS256", kRsaPrivate, kRsaPublic}, {"ES256", kEcPrivate, kEcPublic}}) {
    const Expected<std::string> token = signJwt(R"({"alg":")" + alg + R"("})", "{}", privateKey);
    ASSERT_EQ(messageOf(token), std::nullopt) << alg;
    const Expected<JwtChecks> checks = verifyJwt(*token, publicKey, 0);
    ASSERT_EQ(messageOf(checks), std::nullopt) << alg;
    EXPECT_TRUE(checks->passed()) << alg;
  }
}

// A PEM key pasted into a one-line field loses its line breaks.
TEST(JwtSigning, ReadsAPemKeyWithoutLineBreaks) {
  std::string oneLine;
  for (const char c : kEdPrivate) {
    if (c != '\n') oneLine.push_back(c);
  }
  const Expected<std::string> token = signJwt(R"({"alg":"EdDSA","typ":"JWT"})", kPayload, oneLine);
  ASSERT_EQ(messageOf(token), std::nullopt);
  EXPECT_TRUE(token->ends_with(
      "bUz-ThhRvSHTyRPW9X0fGRZ8EQ7KDzr0nLcaiN-goz629OJqT8tcP59-DkPR2Sfy9PZ5qPqlYiACRjOxC1L1AA"));
}

struct Refusal {
  std::string label;
  std::string header;
  std::string payload;
  std::string_view key;
  std::string message;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.label; }

class JwtSigningRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(JwtSigningRefusal, GivesTheMessage) {
  const Refusal& c = GetParam();
  EXPECT_EQ(messageOf(signJwt(c.header, c.payload, c.key)), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JwtSigningRefusal,
    testing::ValuesIn(std::vector<Refusal>{
        {"NoHeader", " ", "{}", "k", "请输入头部"},
        {"NoPayload", R"({"alg":"HS256"})", "", "k", "请输入载荷"},
        {"BadHeader", R"({"alg":)", "{}", "k", "头部不是有效的 JSON：第 1 行第 8 列：文本意外结束"},
        {"ArrayPayload", R"({"alg":"HS256"})", "[1]", "k", "载荷必须是 JSON 对象"},
        {"NoAlg", R"({"typ":"JWT"})", "{}", "k", "头部缺少 alg（算法）"},
        {"NumericAlg", R"({"alg":256})", "{}", "k", "头部缺少 alg（算法）"},
        {"None", R"({"alg":"none"})", "{}", "k", "不支持的算法：none"},
        {"NoSecret", R"({"alg":"HS256"})", "{}", "", "请输入密钥"},
        {"SecretForRs256", R"({"alg":"RS256"})", "{}", "k", "RS256 需要 PEM 格式的 RSA 私钥"},
        {"HalfAPem", R"({"alg":"RS256"})", "{}", "-----BEGIN PRIVATE KEY-----\nMIIE",
         "RS256 需要 PEM 格式的 RSA 私钥"},
        {"PublicKeyForRs256", R"({"alg":"RS256"})", "{}", kRsaPublic,
         "RS256 需要 PEM 格式的 RSA 私钥"},
        {"P384ForEs256", R"({"alg":"ES256"})", "{}", kP384Private,
         "ES256 需要 PEM 格式的 P-256 EC 私钥"},
        {"RsaForEdDsa", R"({"alg":"EdDSA"})", "{}", kRsaPrivate,
         "EdDSA 需要 PEM 格式的 Ed25519/Ed448 私钥"},
    }));

TEST(JwtVerifyingRefusal, GivesTheMessage) {
  const std::vector<std::tuple<std::string, std::string_view, std::string>> cases = {
      {"", "k", "请输入 JWT Token"},
      {"a.b", "k", "无效的 JWT 格式（应有 3 部分）"},
      {kHs256 + "*", "your-256-bit-secret", "签名部分不是有效的 base64url"},
      {"eyJhbGciOiJub25lIn0.e30.", "k", "不支持的算法：none"},
      {kHs256, "", "请输入密钥"},
      {kEs256, kRsaPublic, "ES256 需要 PEM 或 JWK 格式的 P-256 EC 公钥"},
      {kPs256, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----",
       "PS256 需要 PEM 或 JWK 格式的 RSA 公钥"},
      {kPs256, kEcJwk, "PS256 需要 PEM 或 JWK 格式的 RSA 公钥"},
      {kEs256, R"({"kty":"EC","crv":"P-384","x":"AQ","y":"AQ"})",
       "ES256 需要 PEM 或 JWK 格式的 P-256 EC 公钥"},
      {kEs256, R"({"kty":"EC","crv":"P-256","x":"AQ","y":"AQ"})",  // not on the curve
       "ES256 需要 PEM 或 JWK 格式的 P-256 EC 公钥"},
      {kEdDsa, R"({"kty":"OKP","crv":"Ed25519","x":"AQ"})",
       "EdDSA 需要 PEM 或 JWK 格式的 Ed25519/Ed448 公钥"},
  };
  for (const auto& [token, key, message] : cases) {
    EXPECT_EQ(messageOf(verifyJwt(token, key, 0)), message) << quoted(token);
  }
}

}  // namespace
}  // namespace quillbarn
