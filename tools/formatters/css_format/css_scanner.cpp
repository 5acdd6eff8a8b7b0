/*
 * Recognizes the stretches of CSS in which braces, colons and semicolons have no structural
 * meaning. The scan looks at one position, keeps no state, and tries a string, then a comment,
 * then an unquoted url. Callers step over the returned length; for kNone that length is 0, so they
 * must advance by themselves.
 */
#include "tools/formatters/css_format/css_scanner.h"

#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Turns the result of a find into a length counted from `at`. For "url(a)" at 0 the ")" is found
// at 5, giving 5 + 1 - 0 = 6.
std::size_t untilEnd(std::string_view text, std::size_t at, std::size_t found,
                     std::size_t closeLength) {
  return found == std::string_view::npos ? text.size() - at : found + closeLength - at;
}

// The length includes both quotes. A line break does not end the string.
std::size_t stringLength(std::string_view text, std::size_t at) {
  const char quote = text[at];
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Skips the escaped character, so \" does not close the string; a backslash at the very end
      // just ends the loop.
      ++i;
    } else if (text[i] == quote) {
      return i + 1 - at;
    }
  }
  return text.size() - at;
}

bool isUnquotedUrl(std::string_view text, std::size_t at) {
  if (text.size() - at < 4 || lower(text[at]) != 'u' || lower(text[at + 1]) != 'r' ||
      lower(text[at + 2]) != 'l' || text[at + 3] != '(') {
    return false;
  }
  // A name that merely ends in "url", such as "myurl(", is a function of its own; white space
  // (which the formatters collapse to a space) ends a name.
  if (at > 0) {
    const char before = text[at - 1];
    // The last byte of wide white space is also 0x80 or more and would pass for part of a name.
    // Looking two and three bytes back tells them apart: before "url(", E2 80 80 is a space.
    const bool nonAscii = static_cast<unsigned char>(before) >= 0x80 &&
                          !(at >= 2 && whitespaceLengthAt(text, at - 2) == 2) &&
                          !(at >= 3 && whitespaceLengthAt(text, at - 3) == 3);
    if (before == '-' || before == '_' || (before >= '0' && before <= '9') ||
        (lower(before) >= 'a' && lower(before) <= 'z') || nonAscii) {
      return false;
    }
  }
  // With a quoted argument this is not opaque as a whole; the string inside is recognized when the
  // scan reaches it.
  const std::size_t first = text.find_first_not_of(" \t\n\r\f", at + 4);
  return first == std::string_view::npos || (text[first] != '"' && text[first] != '\'');
}

}  // namespace

CssOpaqueSpan scanCssOpaque(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == '"' || c == '\'') return {CssOpaque::kString, stringLength(text, at)};
  if (c == '/' && at + 1 < text.size() && text[at + 1] == '*') {
    const std::size_t end = text.find("*/", at + 2);
    if (end == std::string_view::npos) return {CssOpaque::kOpenComment, text.size() - at};
    return {CssOpaque::kComment, end + 2 - at};
  }
  if (isUnquotedUrl(text, at)) return {CssOpaque::kUrl, untilEnd(text, at, text.find(')', at), 1)};
  return {};
}

}  // namespace quillbarn
