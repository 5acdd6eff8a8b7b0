#include "tools/encoders/jwt_decode/jwt_decode.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/json/json.h"
#include "core/text/base64.h"
#include "core/text/utf8.h"
#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

// Deep nesting multiplies indentation: a token of a few hundred kilobytes could indent to
// gigabytes.
constexpr std::uint64_t kMaxWrittenBytes = std::uint64_t{1} << 30;

// The UTF-8 text a base64url part holds, or nullopt when it holds none.
std::optional<std::string> partText(std::string_view part) {
  std::optional<std::string> bytes = decodeBase64Url(part);
  if (!bytes || !isValidUtf8(*bytes)) return std::nullopt;
  return bytes;
}

bool prettyTooLarge(std::string_view text, const json::Document& document) {
  return text.size() + json::prettyWhitespaceBytes(document.root()) > kMaxWrittenBytes;
}

// The token after the scheme of an Authorization header value, when one is there.
std::string_view withoutBearer(std::string_view text) {
  constexpr std::string_view kScheme = "bearer";
  if (text.size() <= kScheme.size() || whitespaceLengthAt(text, kScheme.size()) == 0) return text;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    if ((text[i] | 0x20) != kScheme[i]) return text;
  }
  return trimWhitespace(text.substr(kScheme.size()));
}

// The payload's numeric time claims; a repeated name counts once, as a JSON reader keeps the last.
std::vector<TimeClaim> timeClaims(const json::Value& payload) {
  std::vector<TimeClaim> claims;
  if (payload.kind() != json::Kind::kObject) return claims;
  for (const std::string_view name : {"iat", "nbf", "exp"}) {
    std::optional<std::string_view> seconds;
    for (const json::Member& member : payload.members()) {
      std::string scratch;
      if (member.key.string(scratch) != name) continue;
      seconds = member.value.kind() == json::Kind::kNumber
                    ? std::optional(member.value.numberText())
                    : std::nullopt;
    }
    if (seconds) claims.push_back({std::string(name), std::string(*seconds)});
  }
  return claims;
}

}  // namespace

Expected<DecodedJwt> decodeJwt(std::string_view input) {
  const std::string_view token = withoutBearer(trimWhitespace(input));
  if (token.empty()) return failure("请输入 JWT Token");
  if (std::count(token.begin(), token.end(), '.') != 2) {
    return failure("无效的 JWT 格式（应有 3 部分）");
  }
  const std::size_t firstDot = token.find('.');
  const std::size_t secondDot = token.find('.', firstDot + 1);
  const std::optional<std::string> headerText = partText(token.substr(0, firstDot));
  const std::optional<std::string> payloadText =
      partText(token.substr(firstDot + 1, secondDot - firstDot - 1));
  if (!headerText || !payloadText) return failure("解码失败，Token 格式不正确");
  // A part that is not JSON is the message even when the other would be too large to show.
  const json::ParseResult header = json::parse(*headerText);
  const json::ParseResult payload = json::parse(*payloadText);
  if (!header.ok() || !payload.ok()) return failure("解码失败，Token 格式不正确");
  if (prettyTooLarge(*headerText, header.document) ||
      prettyTooLarge(*payloadText, payload.document)) {
    return failure("解码结果过大（超过 1 GiB）");
  }
  return DecodedJwt{json::toText(header.document.root(), json::Layout::kPretty),
                    json::toText(payload.document.root(), json::Layout::kPretty),
                    timeClaims(payload.document.root())};
}

}  // namespace quillbarn
