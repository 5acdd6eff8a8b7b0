#include "tools/converters/json_yaml/quoted_scalar.h"

#include <cstddef>
#include <cstdint>

#include "core/text/code_point.h"

namespace quillbarn::json_yaml {
namespace {

bool isWhite(char c) { return c == ' ' || c == '\t'; }

// Bytes of the line break (LF, CR or CR LF) at `at`, or 0.
std::size_t breakLength(std::string_view raw, std::size_t at) {
  if (at >= raw.size()) return 0;
  if (raw[at] == '\n') return 1;
  if (raw[at] != '\r') return 0;
  return at + 1 < raw.size() && raw[at + 1] == '\n' ? 2 : 1;
}

// Passes the white space and the empty lines after a line break; returns how many empty lines.
std::size_t skipEmptyLines(std::string_view raw, std::size_t& at) {
  std::size_t emptyLines = 0;
  for (;;) {
    while (at < raw.size() && isWhite(raw[at])) ++at;
    const std::size_t length = breakLength(raw, at);
    if (length == 0) return emptyLines;
    ++emptyLines;
    at += length;
  }
}

// The code of `digits` hex digits at `at`, or a value above U+10FFFF if they are not hex.
std::uint32_t readHex(std::string_view raw, std::size_t at, std::size_t digits) {
  constexpr std::uint32_t kInvalid = 0xFFFFFFFF;
  if (raw.size() - at < digits) return kInvalid;
  std::uint32_t code = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const char c = raw[at + i];
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (value < 0) return kInvalid;
    code = code * 16 + static_cast<std::uint32_t>(value);
  }
  return code;
}

// Reads the escape whose letter is at `at` (just after the backslash) and moves past it.
bool readEscape(std::string_view raw, std::size_t& at, std::string& out) {
  const char letter = raw[at++];
  switch (letter) {
    case '0':
      out += '\0';
      return true;
    case 'a':
      out += '\a';
      return true;
    case 'b':
      out += '\b';
      return true;
    case 't':
    case '\t':
      out += '\t';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'v':
      out += '\v';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 'e':
      out += '\x1B';
      return true;
    case ' ':
    case '"':
    case '/':
    case '\\':
      out += letter;
      return true;
    case 'N':
      out += "\xC2\x85";
      return true;
    case '_':
      out += "\xC2\xA0";
      return true;
    case 'L':
      out += "\xE2\x80\xA8";
      return true;
    case 'P':
      out += "\xE2\x80\xA9";
      return true;
    default:
      break;
  }
  const std::size_t digits = letter == 'x' ? 2 : letter == 'u' ? 4 : letter == 'U' ? 8 : 0;
  if (digits == 0) return false;
  std::uint32_t code = readHex(raw, at, digits);
  at += digits;
  // A UTF-16 pair written as two escapes stands for one character, as in JSON.
  if (letter == 'u' && code >= 0xD800 && code <= 0xDBFF && raw.substr(at, 2) == "\\u") {
    const std::uint32_t low = readHex(raw, at + 2, 4);
    if (low >= 0xDC00 && low <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      at += 6;
    }
  }
  if (code > 0x10FFFF || isSurrogate(code)) return false;
  appendUtf8(code, out);
  return true;
}

bool readQuoted(std::string_view raw, bool doubleQuoted, std::string& out) {
  out.clear();
  // White space is kept back until it is known not to end a line.
  std::size_t whiteFrom = 0;
  std::size_t whiteLength = 0;
  for (std::size_t at = 0; at < raw.size();) {
    const char c = raw[at];
    if (isWhite(c)) {
      if (whiteLength == 0) whiteFrom = at;
      ++whiteLength;
      ++at;
      continue;
    }
    if (const std::size_t length = breakLength(raw, at); length != 0) {
      whiteLength = 0;
      at += length;
      const std::size_t emptyLines = skipEmptyLines(raw, at);
      if (emptyLines == 0) {
        out += ' ';
      } else {
        out.append(emptyLines, '\n');
      }
      continue;
    }
    out.append(raw.substr(whiteFrom, whiteLength));
    whiteLength = 0;
    if (doubleQuoted && c == '\\') {
      ++at;
      if (at >= raw.size()) return false;
      // An escaped line break joins the lines: only the empty lines after it remain.
      if (const std::size_t length = breakLength(raw, at); length != 0) {
        at += length;
        out.append(skipEmptyLines(raw, at), '\n');
        continue;
      }
      if (!readEscape(raw, at, out)) return false;
      continue;
    }
    out += c;
    // Between single quotes, a quote only ever comes doubled.
    at += !doubleQuoted && c == '\'' ? 2 : 1;
  }
  out.append(raw.substr(whiteFrom, whiteLength));
  return true;
}

}  // namespace

bool readSingleQuoted(std::string_view raw, std::string& out) {
  return readQuoted(raw, false, out);
}

bool readDoubleQuoted(std::string_view raw, std::string& out) { return readQuoted(raw, true, out); }

}  // namespace quillbarn::json_yaml
