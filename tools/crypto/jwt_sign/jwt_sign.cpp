/*
 * Makes and checks JSON Web Tokens in their compact form. Signing parses header and payload,
 * writes both again as compact JSON, signs that encoded text and appends the signature. Verifying
 * decodes the token to read its claims, but checks the signature over the token's own characters,
 * since JSON written anew could differ from what was signed. The signature and the time claims are
 * judged separately, so a report can show each outcome.
 */
#include "tools/crypto/jwt_sign/jwt_sign.h"

#include <cstdlib>

#include "core/json/json.h"
#include "core/text/base64.h"
#include "core/text/whitespace.h"
#include "tools/crypto/jwt_sign/jws_signature.h"
#include "tools/encoders/jwt_decode/jwt_decode.h"

namespace quillbarn {
namespace {

// The "alg" of a header object, or nullopt when it has none that is a string.
std::optional<std::string> algorithmOf(const json::Value& header) {
  // The last "alg" decides when there are several: {"alg":"HS256","alg":1} gives nullopt, because
  // the number clears the earlier value.
  std::optional<std::string> alg;
  for (const json::Member& member : header.members()) {
    std::string scratch;
    if (member.key.string(scratch) != "alg") continue;
    alg = member.value.kind() == json::Kind::kString
              ? std::optional(std::string(member.value.string(scratch)))
              : std::nullopt;
  }
  return alg;
}

// `text` as one compact JSON object, or the message naming `part` ("头部" or "载荷").
Expected<json::ParseResult> objectIn(std::string_view text, std::string_view part) {
  // Tested before parsing, so that a blank field gets a request for input rather than a JSON
  // error.
  if (trimWhitespace(text).empty()) return failure("请输入" + std::string(part));
  json::ParseResult parsed = json::parse(text);
  if (!parsed.ok()) {
    return failure(std::string(part) + "不是有效的 JSON：" + parsed.error->describe(text));
  }
  if (parsed.document.root().kind() != json::Kind::kObject) {
    return failure(std::string(part) + "必须是 JSON 对象");
  }
  return parsed;
}

// The token without white space around it or an Authorization header's "Bearer " before it:
// the three parts only, which the signature covers.
std::string_view bareToken(std::string_view input) {
  const std::string_view token = trimWhitespace(input);
  // Searches backwards from the first dot. In "Bearer aa.bb.cc" that dot is at 9 and the space at
  // 6, so the token starts at 7. With no white space before the dot, the trimmed input is the
  // token.
  const std::size_t start = token.find_last_of(" \t\n\r\f", token.find('.'));
  return start == std::string_view::npos ? token : token.substr(start + 1);
}

// Whether `now` is before the claim's seconds, which may have a fraction.
bool isBefore(std::int64_t now, std::string_view seconds) {
  // strtod needs a null-terminated string, which a view does not promise, hence the copy. With a
  // claim of 1700000000.5, a `now` of 1700000000 is still before it.
  return static_cast<double>(now) < std::strtod(std::string(seconds).c_str(), nullptr);
}

}  // namespace

Expected<std::string> signJwt(std::string_view header, std::string_view payload,
                              std::string_view key) {
  Expected<json::ParseResult> headerObject = objectIn(header, "头部");
  if (!headerObject) return failure(headerObject.error());
  Expected<json::ParseResult> payloadObject = objectIn(payload, "载荷");
  if (!payloadObject) return failure(payloadObject.error());
  const std::optional<std::string> alg = algorithmOf(headerObject->document.root());
  if (!alg) return failure("头部缺少 alg（算法）");
  std::string token =
      encodeBase64Url(json::toText(headerObject->document.root(), json::Layout::kCompact)) + "." +
      encodeBase64Url(json::toText(payloadObject->document.root(), json::Layout::kCompact));
  // At this point `token` holds just the two encoded parts and the dot between them, which is
  // exactly what JWS signs.
  Expected<std::string> signature = jwsSign(*alg, key, token);
  if (!signature) return failure(signature.error());
  return token + "." + encodeBase64Url(*signature);
}

Expected<JwtChecks> verifyJwt(std::string_view input, std::string_view key, std::int64_t now) {
  Expected<DecodedJwt> decoded = decodeJwt(input);
  if (!decoded) return failure(decoded.error());
  const std::string_view token = bareToken(input);
  // Splits the signed text from the signature: in "aa.bb.cc" the last dot is at 5, so "aa.bb" is
  // verified against the decoded "cc".
  const std::size_t lastDot = token.rfind('.');
  const std::optional<std::string> signature = decodeBase64Url(token.substr(lastDot + 1));
  if (!signature) return failure("签名部分不是有效的 base64url");
  const json::ParseResult header = json::parse(decoded->header);
  if (header.document.root().kind() != json::Kind::kObject) return failure("头部必须是 JSON 对象");
  const std::optional<std::string> alg = algorithmOf(header.document.root());
  if (!alg) return failure("头部缺少 alg（算法）");
  Expected<bool> valid = jwsVerify(*alg, key, token.substr(0, lastDot), *signature);
  if (!valid) return failure(valid.error());
  JwtChecks checks;
  checks.algorithm = *alg;
  checks.signature = *valid;
  for (const TimeClaim& claim : decoded->times) {
    // The two limits treat equality differently. With exp 100, a `now` of 99 passes and 100 has
    // expired; with nbf 100, a `now` of 100 has already started.
    if (claim.name == "exp") checks.notExpired = isBefore(now, claim.seconds);
    if (claim.name == "nbf") checks.started = !isBefore(now, claim.seconds);
  }
  return checks;
}

std::string describeJwtChecks(const JwtChecks& checks) {
  // Keeps three states apart: no value means that the claim is not set, which is reported as such
  // and not as a failure. `failed` gives the reason and is used only when the check did not pass.
  const auto outcome = [](std::optional<bool> passed, std::string_view failed) {
    if (!passed) return std::string("未设置");
    return *passed ? std::string("通过") : "未通过（" + std::string(failed) + "）";
  };
  return std::string(checks.passed() ? "验证通过" : "验证未通过") + "\n签名 (" + checks.algorithm +
         ")：" + outcome(checks.signature, "签名不匹配") + "\nexp（过期时间）：" +
         outcome(checks.notExpired, "已过期") + "\nnbf（生效时间）：" +
         outcome(checks.started, "尚未生效");
}

}  // namespace quillbarn
