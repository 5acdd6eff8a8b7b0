/*
 * Converts strings between the quoted, escaped form found in JSON source and plain WTF-8. Both
 * directions copy runs of plain text whole and stop only at bytes that need work, appending to the
 * caller's string without clearing it. The decoding side takes no end pointer: it stops at the
 * closing quote, so it relies on a literal whose syntax has already been checked. Quoting is
 * bounded by the length of its input.
 */
#include "core/json/string_codec.h"

#include "core/json/byte_scan.h"
#include "core/text/code_point.h"

namespace quillbarn::json {
namespace {

void appendUnicodeEscape(std::uint32_t unit, std::string& out) {
  char escape[6];
  formatUnicodeEscape(unit, escape);
  out.append(escape, sizeof escape);
}

// Value of one hex digit, or -1.
int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void formatUnicodeEscape(std::uint32_t unit, char (&escape)[6]) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  escape[0] = '\\';
  escape[1] = 'u';
  // Takes the highest four bits first: 0xD83D is shifted by 12, 8, 4 and 0, giving d, 8, 3, d.
  for (int i = 0; i < 4; ++i) escape[2 + i] = kHexDigits[(unit >> (12 - 4 * i)) & 0xF];
}

// Four characters must be readable at `digits`. Results are 0 to 0xFFFF, so -1 cannot be mistaken
// for a value.
std::int32_t readHex4(const char* digits) {
  std::int32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hexDigitValue(digits[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

const char* stringLiteralEnd(const char* quote, bool& hasEscape) {
  hasEscape = false;
  const char* p = quote + 1;
  for (;;) {
    while (*p != '"' && *p != '\\') ++p;
    if (*p == '"') return p + 1;
    hasEscape = true;
    // Stepping over both characters keeps an escaped quote from ending the literal.
    p += 2;  // the escaped character; \u's hex digits need no skipping of their own
  }
}

void decodeStringLiteral(const char* quote, std::string& out) {
  const char* p = quote + 1;
  for (;;) {
    const char* run = p;
    while (*p != '"' && *p != '\\') ++p;
    out.append(run, p - run);
    if (*p == '"') return;
    const char kind = p[1];
    p += 2;
    switch (kind) {
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'u': {
        std::int32_t unit = readHex4(p);
        p += 4;
        // A high surrogate without a low partner stays a lone unit; an escape that follows it is
        // left for the next round.
        if (isHighSurrogate(unit) && p[0] == '\\' && p[1] == 'u') {
          const std::int32_t low = readHex4(p + 2);
          if (isLowSurrogate(low)) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            p += 6;
          }
        }
        appendUtf8(static_cast<std::uint32_t>(unit), out);
        break;
      }
      default:
        out.push_back(kind);
        break;  // '"', '\\' and '/' stand for themselves
    }
  }
}

void appendQuoted(std::string_view wtf8, std::string& out) {
  const auto* begin = reinterpret_cast<const unsigned char*>(wtf8.data());
  const auto* end = begin + wtf8.size();
  out.push_back('"');
  for (const unsigned char* p = begin;;) {
    const unsigned char* run = p;
    p = skipPlainQuotedText(p, end);
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    // Tested after the append, so the last plain run is kept.
    if (p == end) break;
    const unsigned char byte = *p;
    switch (byte) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default:
        // 0xED also leads ordinary characters (U+D000 to U+D7FF), so the bytes after it decide.
        if (byte == 0xED && end - p >= 3 && isSurrogateSequence(p)) {
          appendUnicodeEscape(surrogateValue(p), out);
          p += 3;
          continue;
        }
        if (byte == 0xED) {
          // Only the lead byte is copied here; its continuation bytes do not stop the scan and go
          // out with the next run.
          out.push_back(static_cast<char>(byte));
        } else {
          appendUnicodeEscape(byte, out);
        }
    }
    ++p;
  }
  out.push_back('"');
}

}  // namespace quillbarn::json
