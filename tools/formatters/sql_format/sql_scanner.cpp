/*
 * Decides from the byte at a position, and where needed the one after it, whether a literal or
 * comment starts there, and measures it. The position must lie inside the text, as its byte is
 * read without a check.
 */
#include "tools/formatters/sql_format/sql_scanner.h"

namespace quillbarn {
namespace {

// Length of a literal opened at `at` and closed by `close`, where `close` twice is the character
// itself.
std::size_t quotedLength(std::string_view text, std::size_t at, char close) {
  std::size_t i = at + 1;
  while (true) {
    const std::size_t found = text.find(close, i);
    if (found == std::string_view::npos) return text.size() - at;
    // For 'it''s' the quote at 3 is followed by another at 4, so the search resumes at 5, finds
    // the quote at 6 and returns 7.
    if (found + 1 < text.size() && text[found + 1] == close) {
      i = found + 2;
      continue;
    }
    return found + 1 - at;
  }
}

}  // namespace

SqlOpaqueSpan scanSqlOpaque(std::string_view text, std::size_t at) {
  const char c = text[at];
  const char next = at + 1 < text.size() ? text[at + 1] : '\0';
  switch (c) {
    case '\'':
    case '"':
    case '`':
      return {SqlOpaque::kLiteral, quotedLength(text, at, c)};
    case '[':
      return {SqlOpaque::kLiteral, quotedLength(text, at, ']')};
    case '-': {
      if (next != '-') break;
      const std::size_t end = text.find_first_of("\r\n", at);
      return {SqlOpaque::kLineComment, (end == std::string_view::npos ? text.size() : end) - at};
    }
    case '/': {
      if (next != '*') break;
      const std::size_t end = text.find("*/", at + 2);
      if (end == std::string_view::npos) return {SqlOpaque::kOpenComment, text.size() - at};
      return {SqlOpaque::kBlockComment, end + 2 - at};
    }
    default:
      break;
  }
  return {};
}

}  // namespace quillbarn
