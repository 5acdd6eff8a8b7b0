// Values that stand on one line by themselves. Each detector looks only at a short trimmed text,
// so that none of them reads far.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/json/json.h"
#include "tools/converters/color/color.h"
#include "tools/crypto/bcrypt/bcrypt.h"
#include "tools/detect/detectors.h"
#include "tools/encoders/common/hex_digit.h"
#include "tools/encoders/jwt_decode/jwt_decode.h"
#include "tools/testers/cron/cron.h"
#include "tools/testers/subnet/subnet.h"

namespace quillbarn {
namespace {

// Longer texts are no single value of these kinds.
constexpr std::size_t kShortValueBytes = 256;
// 64 * 1024 = 65536 bytes, the longest text that detectJwt and detectUrl take.
constexpr std::size_t kMaxTokenBytes = std::size_t{64} << 10;
// Compared with the whole text, so a sign or "0x" counts towards it too.
constexpr std::size_t kMaxNumberDigits = 4096;

// A truncated sample is refused even when its trimmed text is short, because what follows is
// unknown and it may not be a single value.
bool isShortValue(const Sample& sample) {
  return sample.trimmed.size() <= kShortValueBytes && !sample.truncated;
}

// An empty text gives false, which is how detectNumber turns down "-" and "0x" once the sign or
// prefix is taken off.
bool allOf(std::string_view text, bool (*accepts)(char)) {
  for (const char c : text) {
    if (!accepts(c)) return false;
  }
  return !text.empty();
}

// The string member `name` of the JSON object `objectText`, or "".
std::string stringMember(std::string_view objectText, std::string_view name) {
  const json::ParseResult parsed = json::parse(objectText);
  if (!parsed.ok()) return {};
  for (const json::Member member : parsed.document.root().members()) {
    // The first string member of that name wins; one of another kind, such as "alg": 256, is
    // passed over and ends in "". detectJwt then leaves the algorithm out of its reason.
    if (member.key.string() == name && member.value.kind() == json::Kind::kString) {
      return member.value.string();
    }
  }
  return {};
}

// "2024-05-29 16:26:40" in local time.
std::string localTimeText(std::int64_t seconds) {
  const auto when = static_cast<std::time_t>(seconds);
  std::tm local{};
  tzset();  // the zone as TZ now names it
  // localtime_r need not look at TZ by itself, hence the tzset before it. A time it cannot convert
  // gives an empty text.
  if (localtime_r(&when, &local) == nullptr) return {};
  // detectTimestamp passes at most 9999999999 seconds, a year of four digits, so the 19 characters
  // and the ending zero fit.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

// Plain ranges take every char value, also the negative ones that bytes above 0x7F may become,
// where std::isxdigit would need a cast first.
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text counts as one word too.
bool isOneWord(std::string_view text) {
  return text.find_first_of(" \t\n\r\f\v") == std::string_view::npos;
}

// Without a line break, find gives npos and substr takes everything. A "\r" before the break stays
// in the result.
std::string_view firstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// Bytes outside A to Z are left alone, so UTF-8 characters survive and offsets stay the same.
std::string asciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

void detectJwt(const Sample& sample, Suggestions& out) {
  const std::string_view token = sample.trimmed;
  if (token.size() > kMaxTokenBytes || sample.truncated) return;
  // A cheap test before the decoding. A version such as "1.2.3" has two dots as well, so decodeJwt
  // decides.
  if (std::count(token.begin(), token.end(), '.') != 2) return;
  const Expected<DecodedJwt> decoded = decodeJwt(token);
  if (!decoded) return;
  std::string details = stringMember(decoded->header, "alg");
  std::optional<double> expires;
  std::optional<double> notBefore;
  for (const TimeClaim& claim : decoded->times) {
    const double seconds = std::strtod(claim.seconds.c_str(), nullptr);
    if (claim.name == "exp") expires = seconds;
    if (claim.name == "nbf") notBefore = seconds;
  }
  const auto now = static_cast<double>(sample.nowSeconds);
  // Expiry is asked first, so it wins over a start that is still to come. The second of expiry
  // counts as expired: with exp 1700000000 and no nbf, 1700000000 gives 已过期 and 1699999999 gives
  // 未过期. A token whose only time is a past nbf gets no remark.
  const char* validity = expires && now >= *expires      ? "已过期"
                         : notBefore && now < *notBefore ? "尚未生效"
                         : expires                       ? "未过期"
                                                         : "";
  // The comma needs an algorithm before it: "HS256，已过期", but just "已过期" when there is none.
  if (*validity != '\0') details += details.empty() ? validity : std::string("，") + validity;
  const std::string reason = details.empty() ? "JWT" : "JWT（" + details + "）";
  out.add("JWT 解码", reason);
  out.add("JWT 签名/验证", reason);
}

void detectBcrypt(const Sample& sample, Suggestions& out) {
  if (isShortValue(sample) && parseBcryptHash(sample.trimmed))
    out.add("Bcrypt 哈希", "Bcrypt 哈希");
}

void detectUuid(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (text.size() != 36) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits: the dashes fall at 8, 8 + 5 = 13, 18 and 23, and 24 + 12
    // = 36 is the length.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !isHexDigit(text[i])) return;
  }
  out.add("大小写转换", "UUID");
}

void detectColour(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (!isShortValue(sample)) return;
  // "#" with three or six digits; other lengths do not reach readColor.
  const bool hex = text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
                   allOf(text.substr(1), isHexDigit);
  if (!hex && !text.starts_with("rgb(")) return;
  const std::optional<Rgb> colour = readColor(text);
  if (!colour) return;
  // Tested before the casts, which would turn a negative channel into a huge one. Up to 255 each
  // channel takes two digits, so "#", six digits and the ending zero fill name exactly.
  for (const std::int64_t channel : {colour->r, colour->g, colour->b}) {
    if (channel < 0 || channel > 255) return;
  }
  char name[8];
  std::snprintf(name, sizeof name, "#%02x%02x%02x", static_cast<unsigned>(colour->r),
                static_cast<unsigned>(colour->g), static_cast<unsigned>(colour->b));
  out.add("颜色格式转换", std::string("颜色 ") + name);
}

// Ten digits are seconds from 2001 to 2286, thirteen the milliseconds of the same years.
void detectTimestamp(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if ((text.size() != 10 && text.size() != 13) || text[0] == '0' || !allOf(text, isDigit)) return;
  // Thirteen digits cannot overflow 64 bits. The copy supplies the ending zero that strtoll needs
  // and a view does not promise.
  const std::int64_t value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  if (text.size() == 10) {
    out.add("时间戳转换", "Unix 时间戳：" + localTimeText(value));
    return;
  }
  char millis[8];
  // 1717000000123 leaves 123 here and 1717000000 seconds below. The padding keeps a remainder of 7
  // as ".007".
  std::snprintf(millis, sizeof millis, ".%03d", static_cast<int>(value % 1000));
  out.add("时间戳转换", "Unix 毫秒时间戳：" + localTimeText(value / 1000) + millis);
}

void detectSubnet(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (!isShortValue(sample) || text.find_first_of(".:") == std::string_view::npos) return;
  // The lambda must stay without captures, since allOf takes a plain function pointer. "12:30"
  // passes this test too, so calculateSubnet has the last word.
  if (!allOf(text, [](char c) { return isHexDigit(c) || c == '.' || c == ':' || c == '/'; })) {
    return;
  }
  if (!calculateSubnet(text, "", "")) return;
  out.add("子网计算", text.find('/') == std::string_view::npos ? "IP 地址" : "CIDR 子网");
}

void detectCron(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (!isShortValue(sample) || text.find('\n') != std::string_view::npos) return;
  std::size_t fields = 0;
  // Counts the runs between blanks: "30 9 * * 1-5" has 5. After the last run find_first_of gives
  // npos, which min turns into the text's size, ending the loop.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    ++fields;
    at = std::min(text.find_first_of(" \t", start), text.size());
  }
  if (!text.starts_with('@') && fields != 5 && fields != 6) return;
  const Expected<CronSchedule> schedule = parseCron(text);
  if (schedule) out.add("Cron 表达式", "Cron 表达式：" + schedule->description);
}

void detectUrl(const Sample& sample, Suggestions& out) {
  const std::string_view text = sample.trimmed;
  if (text.size() > kMaxTokenBytes || sample.truncated || !isOneWord(text)) return;
  const std::string scheme = asciiLower(text.substr(0, 8));
  if (scheme.starts_with("http://") || scheme.starts_with("https://") ||
      scheme.starts_with("ftp://")) {
    out.add("URL 解析", "URL");
    out.add("URL 编解码", "URL");
    out.add("二维码生成", "URL");
  }
}

void detectNumber(const Sample& sample, Suggestions& out) {
  std::string_view text = sample.trimmed;
  if (text.size() > kMaxNumberDigits || sample.truncated) return;
  if (text.starts_with('-')) text.remove_prefix(1);
  // Asked before the hexadecimal test, which digits alone would also pass.
  if (allOf(text, isDigit)) {
    out.add("数字进制转换", "十进制整数");
    return;
  }
  const bool prefixed = text.starts_with("0x") || text.starts_with("0X");
  const std::string_view digits = prefixed ? text.substr(2) : text;
  if (!allOf(digits, isHexDigit)) return;
  // Without the prefix, words such as "cafe" and "added" are hexadecimal too.
  const bool mixed = digits.find_first_of("0123456789") != std::string_view::npos &&
                     digits.find_first_not_of("0123456789") != std::string_view::npos;
  // "0xcafe" passes by its prefix and "9f86" by mixing digits with letters, while "cafe" does
  // neither.
  if (prefixed || mixed) out.add("数字进制转换", "十六进制数");
}

}  // namespace quillbarn
