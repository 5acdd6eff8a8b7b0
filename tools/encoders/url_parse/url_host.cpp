/*
 * Turns the host part of a URL into a Host, a kind with its serialised text, or into a failure
 * worded for the user. parseHost chooses the way: bracketed text is parsed as IPv6, an opaque host
 * is checked and percent-encoded, and anything else is percent-decoded and made ASCII, then read
 * as IPv4 if its last label is a number. Conversions that need more than lower-casing go through
 * one ICU handle, opened at first use and shared from then on. domainToUnicode uses the same
 * handle in the other direction.
 */
#include "tools/encoders/url_parse/url_host.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "core/owned.h"
#include "core/text/code_point.h"
#include "tools/encoders/common/hex_digit.h"
#include "tools/encoders/url_parse/percent_sets.h"

namespace quillbarn {
namespace {

// --- Code points a host may not hold ---

bool isForbiddenHostCodePoint(char32_t c) {
  // The length is given because the list begins with NUL; without it the view would end there and
  // be empty.
  static constexpr std::u32string_view kForbidden(U"\0\t\n\r #/:<>?@[\\]^|", 17);
  return kForbidden.find(c) != std::u32string_view::npos;
}

// Domains are checked after percent-decoding, so a "%" here is a real one: "a%25b" becomes "a%b"
// and is refused.
bool isForbiddenDomainCodePoint(char32_t c) {
  return isForbiddenHostCodePoint(c) || c < 0x20 || c == '%' || c == 0x7F;
}

// "主机名含有不允许的字符 “<”（U+003C）"; a control character by its number alone.
Unexpected forbiddenCodePoint(char32_t c) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
  std::string message = "主机名含有不允许的字符 ";
  // A space is shown by number as well, since it would be invisible between the quotes.
  if (c <= 0x20 || c == 0x7F) return failure(message + number);
  message += "“";
  appendUtf8(c, message);
  return failure(message + "”（" + number + "）");
}

template <typename Forbidden>
std::optional<char32_t> firstOf(std::string_view utf8, Forbidden forbidden) {
  for (std::size_t at = 0; at < utf8.size();) {
    const CodePoint c = codePointAt(utf8, at);
    if (forbidden(c.value)) return c.value;
    at += c.length;
  }
  return std::nullopt;
}

// --- Domains ---

using Idna = Owned<UIDNA, uidna_close>;

// Nontransitional UTS #46 with CheckBidi and CheckJoiners, without STD3 rules, CheckHyphens
// or VerifyDnsLength, as the URL Standard asks.
const UIDNA* idna() {
  // Initialised once, even with several threads. If opening fails the null handle is kept and not
  // tried again, and runIdna then reports an error each time.
  static const Idna instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    Idna opened(uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                    UIDNA_NONTRANSITIONAL_TO_ASCII |
                                    UIDNA_NONTRANSITIONAL_TO_UNICODE,
                                &status));
    return U_SUCCESS(status) ? std::move(opened) : Idna();
  }();
  return instance.get();
}

// The errors that CheckHyphens and VerifyDnsLength would report; both are off.
constexpr std::uint32_t kIgnoredIdnaErrors =
    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG |
    UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

// Several bits may be set at once; the first match in this order is the one the user sees. The
// last line also answers for UIDNA_ERROR_DISALLOWED, which runIdna returns when ICU itself fails.
std::string_view idnaFault(std::uint32_t errors) {
  if (errors & UIDNA_ERROR_PUNYCODE) return "Punycode 无效";
  if (errors & UIDNA_ERROR_INVALID_ACE_LABEL) return "xn-- 标签无效";
  if (errors & UIDNA_ERROR_BIDI) return "不符合双向文字规则";
  if (errors & UIDNA_ERROR_CONTEXTJ) return "零宽连接符位置不当";
  if (errors & UIDNA_ERROR_LEADING_COMBINING_MARK) return "标签以组合字符开头";
  return "含有 IDNA 不允许的字符";
}

enum class Direction { kToAscii, kToUnicode };

// UTS #46 on `domain`: the result, or the errors that count.
struct IdnaResult {
  std::string text;
  // Zero means that text may be used.
  std::uint32_t errors;
};

IdnaResult runIdna(std::string_view domain, Direction direction) {
  const auto run =
      direction == Direction::kToAscii ? uidna_nameToASCII_UTF8 : uidna_nameToUnicodeUTF8;
  if (idna() == nullptr) return {"", UIDNA_ERROR_DISALLOWED};
  // A first guess that usually spares a second call. For the longest domain that domainToAscii
  // sends here, 2^20 bytes, it is 4194368, well within int32_t.
  std::string out(domain.size() * 4 + 64, '\0');
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t length = run(idna(), domain.data(), static_cast<int32_t>(domain.size()),
                               out.data(), static_cast<int32_t>(out.size()), &info, &status);
    // ICU returns the full length it needs along with this status, so the next round fits.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(static_cast<std::size_t>(length));
      continue;
    }
    if (U_FAILURE(status)) return {"", UIDNA_ERROR_DISALLOWED};
    out.resize(static_cast<std::size_t>(length));
    // ICU reports faults in the domain through info.errors while status still says success, so
    // both must be looked at.
    return {std::move(out), info.errors & ~kIgnoredIdnaErrors};
  }
}

bool isAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Whether some label starts with "xn--", in any case.
bool hasPunycodeLabel(std::string_view domain) {
  // Accepting start == size lets the empty label after a final dot be looked at; the step after it
  // goes past the size and ends the loop.
  for (std::size_t start = 0; start <= domain.size();) {
    const std::size_t end = std::min(domain.find('.', start), domain.size());
    const std::string_view label = domain.substr(start, end - start);
    if (label.size() >= 4 && asciiLower(label[0]) == 'x' && asciiLower(label[1]) == 'n' &&
        label[2] == '-' && label[3] == '-') {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// Far beyond any domain, and within what ICU's lengths (int32_t) hold.
constexpr std::size_t kLongestDomain = std::size_t{1} << 20;

Expected<std::string> domainToAscii(std::string_view domain) {
  std::string ascii;
  // An ASCII domain without Punycode labels is only lower-cased by UTS #46.
  if (isAscii(domain) && !hasPunycodeLabel(domain)) {
    ascii.reserve(domain.size());
    for (const char c : domain) ascii += asciiLower(c);
  } else if (domain.size() > kLongestDomain) {
    // The limit guards just the ICU path; a plain ASCII domain takes the branch above at any
    // length.
    return failure("域名无法转换为 ASCII（IDNA）：域名过长");
  } else {
    IdnaResult result = runIdna(domain, Direction::kToAscii);
    if (result.errors != 0) {
      return failure("域名无法转换为 ASCII（IDNA）：" + std::string(idnaFault(result.errors)));
    }
    ascii = std::move(result.text);
  }
  // The mapping can delete everything: a host of one soft hyphen (U+00AD) ends up empty.
  if (ascii.empty()) return failure("域名无法转换为 ASCII（IDNA）：域名为空");
  // Checked on the result, so forbidden characters that the mapping itself produces are caught
  // too.
  if (const auto c = firstOf(ascii, isForbiddenDomainCodePoint)) return forbiddenCodePoint(*c);
  return ascii;
}

// --- IPv4 ---

// More than any part may be: saturating keeps long parts from wrapping.
constexpr std::uint64_t kTooLarge = std::uint64_t{1} << 40;

// A part "0x1F", "017" or "31"; nullopt when it is not a number of its base.
std::optional<std::uint64_t> parseIpv4Number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int base = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    // Nothing need follow the prefix: "0x" alone leaves an empty part and reads as 0.
    part.remove_prefix(2);
    base = 16;
  } else if (part.size() >= 2 && part[0] == '0') {
    // The rest is octal, so "017" is 15, while "09" is no number because 9 is not below 8.
    part.remove_prefix(1);
    base = 8;
  }
  std::uint64_t value = 0;
  for (const char c : part) {
    const int digit = hexDigitValue(c);
    if (digit < 0 || digit >= base) return std::nullopt;
    // The product stays far below 2^64, since value is at most 2^40 and base at most 16. Once
    // there, value stays at 2^40, which every range check in parseIpv4 refuses.
    value = std::min(value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit),
                     kTooLarge);
  }
  return value;
}

// Gives at least one part, even for empty text, so callers may use back() unchecked. Neighbouring
// dots give empty parts.
std::vector<std::string_view> splitOnDots(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('.', start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Whether the last label is a number, which makes the domain an IPv4 address (or a failure).
bool endsInANumber(std::string_view domain) {
  std::vector<std::string_view> parts = splitOnDots(domain);
  // One final dot is ignored, so "127.0.0.1." still counts as an address.
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  const std::string_view last = parts.back();
  if (!last.empty() && last.find_first_not_of("0123456789") == std::string_view::npos) {
    return true;
  }
  return parseIpv4Number(last).has_value();
}

Expected<Host> parseIpv4(std::string_view input) {
  std::vector<std::string_view> parts = splitOnDots(input);
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return failure("IPv4 地址超过 4 段");
  std::vector<std::uint64_t> numbers;
  for (const std::string_view part : parts) {
    const std::optional<std::uint64_t> number = parseIpv4Number(part);
    if (!number) return failure("IPv4 地址含有非数字的部分");
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return failure("IPv4 地址的某段超出 0–255");
  }
  const std::uint64_t last = numbers.back();
  // The last part fills all the bytes that the others leave: with 4 parts it must be below 2^8,
  // with 2 below 2^24, with 1 below 2^32. So "1.16777216" fails by one.
  if (last >= std::uint64_t{1} << (8 * (5 - numbers.size()))) {
    return failure("IPv4 地址的末段超出范围");
  }
  std::uint64_t address = last;
  // The earlier parts go into the top bytes: "0x7f.1" is 1 + (127 << 24), written as 127.0.0.1.
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (shift != 24) text += '.';
    text += std::to_string((address >> shift) & 0xFF);
  }
  return Host{HostKind::kIpv4, text};
}

// --- IPv6 ---

using Ipv6Address = std::array<std::uint16_t, 8>;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

Expected<Ipv6Address> parseIpv6Pieces(std::string_view input) {
  Ipv6Address address{};
  std::size_t pieceIndex = 0;
  // The piece index just after the "::", from which the later pieces are moved to the end.
  std::optional<std::size_t> compress;
  std::size_t pointer = 0;
  // NUL past the end matches no digit, colon or dot, so the tests below need no bounds checks of
  // their own.
  const auto at = [&](std::size_t i) { return i < input.size() ? input[i] : '\0'; };
  const auto ended = [&] { return pointer >= input.size(); };
  if (at(pointer) == ':') {
    if (at(pointer + 1) != ':') return failure("IPv6 地址不能以单个冒号开头");
    pointer += 2;
    // The "::" itself takes up one zero piece, hence the increment before storing.
    compress = ++pieceIndex;
  }
  while (!ended()) {
    if (pieceIndex == 8) return failure("IPv6 地址超过 8 段");
    // The first colon was eaten along with the piece before it, so a colon here is the second of a
    // "::".
    if (at(pointer) == ':') {
      if (compress) return failure("IPv6 地址含有多个 “::”");
      ++pointer;
      compress = ++pieceIndex;
      continue;
    }
    unsigned value = 0;
    std::size_t length = 0;
    // Stops after four digits; the fifth of "12345" is then neither colon nor end and is refused
    // below.
    while (length < 4 && !ended() && hexDigitValue(at(pointer)) >= 0) {
      value = value * 16 + static_cast<unsigned>(hexDigitValue(at(pointer)));
      ++pointer;
      ++length;
    }
    if (at(pointer) == '.') {
      if (length == 0) return failure("IPv6 地址中嵌入的 IPv4 地址无效");
      // The digits just read as hex were the first decimal number of an IPv4 tail, so they are
      // read again.
      pointer -= length;
      // The tail fills two pieces, so it has to start at piece 6 or earlier.
      if (pieceIndex > 6) return failure("IPv6 地址中嵌入 IPv4 地址后段数过多");
      int numbersSeen = 0;
      while (!ended()) {
        if (numbersSeen > 0) {
          if (at(pointer) != '.' || numbersSeen >= 4) {
            return failure("IPv6 地址中嵌入的 IPv4 地址无效");
          }
          ++pointer;
        }
        if (!isDigit(at(pointer))) return failure("IPv6 地址中嵌入的 IPv4 地址无效");
        std::optional<unsigned> ipv4Piece;
        while (!ended() && isDigit(at(pointer))) {
          const unsigned number = static_cast<unsigned>(at(pointer) - '0');
          if (!ipv4Piece) {
            ipv4Piece = number;
          } else if (*ipv4Piece == 0) {
            return failure("IPv6 地址中嵌入的 IPv4 地址无效");
          } else {
            ipv4Piece = *ipv4Piece * 10 + number;
          }
          // Tested after every digit, so the number cannot grow large enough to wrap.
          if (*ipv4Piece > 255) return failure("IPv6 地址中嵌入的 IPv4 地址某段超出 0–255");
          ++pointer;
        }
        // Two numbers share a piece: 192 and 168 give 0xC0 * 0x100 + 0xA8 = 0xC0A8.
        address[pieceIndex] = static_cast<std::uint16_t>(address[pieceIndex] * 0x100 + *ipv4Piece);
        ++numbersSeen;
        if (numbersSeen == 2 || numbersSeen == 4) ++pieceIndex;
      }
      if (numbersSeen != 4) return failure("IPv6 地址中嵌入的 IPv4 地址不足 4 段");
      break;
    }
    if (at(pointer) == ':') {
      ++pointer;
      // One colon may not end the address: "1:" fails here, while "1::" still has its second colon
      // to read.
      if (ended()) return failure("IPv6 地址含有无效字符");
    } else if (!ended()) {
      return failure("IPv6 地址含有无效字符");
    }
    address[pieceIndex++] = static_cast<std::uint16_t>(value);
  }
  if (compress) {
    std::size_t swaps = pieceIndex - *compress;
    // Moves the pieces after the "::" to the end, last one first, and swaps zeros into their
    // places. "1::2:3" is stored as 1,0,2,3 with compress 2, so there are 2 swaps: index 3 with 7,
    // then 2 with 6, which leaves 1,0,0,0,0,0,2,3.
    for (pieceIndex = 7; pieceIndex != 0 && swaps > 0; --pieceIndex, --swaps) {
      std::swap(address[pieceIndex], address[*compress + swaps - 1]);
    }
  } else if (pieceIndex != 8) {
    return failure("IPv6 地址不足 8 段");
  }
  return address;
}

// Lower-case hex pieces, the first longest run of two or more zero pieces written "::".
std::string serializeIpv6(const Ipv6Address& address) {
  std::optional<std::size_t> compress;
  // Starting at 1 keeps a lone zero from being shortened, and the strict comparison below keeps
  // the first of two equal runs.
  std::size_t longest = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t run = 0;
    while (i + run < 8 && address[i + run] == 0) ++run;
    if (run > longest) {
      longest = run;
      compress = i;
    }
    i += run == 0 ? 1 : run;
  }
  std::string out = "[";
  for (std::size_t i = 0; i < 8; ++i) {
    if (compress && i == *compress) {
      // After an earlier piece one colon is already written, so one more completes the "::".
      out += i == 0 ? "::" : ":";
      // Together with the loop's own increment this skips the whole run.
      i += longest - 1;
      continue;
    }
    char piece[8];
    std::snprintf(piece, sizeof piece, "%x", static_cast<unsigned>(address[i]));
    out += piece;
    if (i != 7) out += ':';
  }
  return out + "]";
}

}  // namespace

Expected<Host> parseHost(std::string_view input, bool opaque) {
  if (!input.empty() && input.front() == '[') {
    if (input.size() < 2 || input.back() != ']') return failure("IPv6 地址缺少右方括号 “]”");
    const Expected<Ipv6Address> address = parseIpv6Pieces(input.substr(1, input.size() - 2));
    if (!address) return failure(address.error());
    return Host{HostKind::kIpv6, serializeIpv6(*address)};
  }
  if (opaque) {
    if (const auto c = firstOf(input, isForbiddenHostCodePoint)) return forbiddenCodePoint(*c);
    std::string encoded;
    // An opaque host is neither lower-cased nor decoded: "a%b" stays as it is, while "ñ" becomes
    // "%C3%B1".
    percentEncode(input, kC0ControlSet, encoded);
    return Host{encoded.empty() ? HostKind::kEmpty : HostKind::kOpaque, encoded};
  }
  // Decoding comes first, so that "%e4%bd%a0.com" reaches IDNA as the character it spells.
  Expected<std::string> ascii = domainToAscii(decodeUtf8WithoutBom(percentDecode(input)));
  if (!ascii) return failure(ascii.error());
  // Decided on the ASCII form, so digits that the mapping turned into ASCII count as well.
  if (endsInANumber(*ascii)) return parseIpv4(*ascii);
  return Host{HostKind::kDomain, std::move(*ascii)};
}

std::string domainToUnicode(std::string_view ascii) {
  if (!hasPunycodeLabel(ascii)) return std::string(ascii);
  IdnaResult result = runIdna(ascii, Direction::kToUnicode);
  // On any fault the ASCII form is handed back unchanged, so the caller always gets a name to
  // show.
  return result.errors == 0 ? std::move(result.text) : std::string(ascii);
}

}  // namespace quillbarn
