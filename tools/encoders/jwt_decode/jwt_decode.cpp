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

struct TooLarge {};

// A base64url part as pretty JSON text; empty when it is not base64url JSON. The forgiving Base64
// rules read it once
// "-" and "_" are mapped to "+" and "/", so the standard alphabet and padding are accepted too.
std::variant<std::monostate, std::string, TooLarge> decodePart(std::string_view part) {
  std::string standard(part);
  std::replace(standard.begin(), standard.end(), '-', '+');
  std::replace(standard.begin(), standard.end(), '_', '/');
  const std::optional<std::string> bytes = decodeBase64(standard);
  if (!bytes || !isValidUtf8(*bytes)) return {};
  const json::ParseResult parsed = json::parse(*bytes);
  if (!parsed.ok()) return {};
  if (bytes->size() + json::prettyWhitespaceBytes(parsed.document.root()) > kMaxWrittenBytes) {
    return TooLarge{};
  }
  return json::toText(parsed.document.root(), json::Layout::kPretty);
}

}  // namespace

std::variant<DecodedJwt, std::string> decodeJwt(std::string_view input) {
  const std::string_view token = trimWhitespace(input);
  if (token.empty()) return std::string("请输入 JWT Token");
  if (std::count(token.begin(), token.end(), '.') != 2) {
    return std::string("无效的 JWT 格式（应有 3 部分）");
  }
  const std::size_t firstDot = token.find('.');
  const std::size_t secondDot = token.find('.', firstDot + 1);
  auto header = decodePart(token.substr(0, firstDot));
  auto payload = decodePart(token.substr(firstDot + 1, secondDot - firstDot - 1));
  if (std::holds_alternative<std::monostate>(header) ||
      std::holds_alternative<std::monostate>(payload)) {
    return std::string("解码失败，Token 格式不正确");
  }
  if (std::holds_alternative<TooLarge>(header) || std::holds_alternative<TooLarge>(payload)) {
    return std::string("解码结果过大（超过 1 GiB）");
  }
  return DecodedJwt{std::get<std::string>(std::move(header)),
                    std::get<std::string>(std::move(payload))};
}

}  // namespace quillbarn
