/*
 * Cuts SQL text into tokens that are views into it, so the text must outlive them. tokenizeSql
 * goes from front to back: it skips white space, asks scanSqlOpaque for a quoted or commented
 * part, then tries a word, and takes a single byte as punctuation when nothing else fits. After a
 * `;` outside parentheses it hands the finished statement to sqlReadsCopyData, because the lines
 * after COPY … FROM STDIN are data and must not be scanned as SQL. sqlMaySeparate judges pairs of
 * such tokens by kind and text alone.
 */
#include "tools/formatters/sql_format/sql_scanner.h"

#include <algorithm>

#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

// Length of a literal opened at `at` and closed by `close`, where `close` twice is the character
// itself, and so is `close` after a backslash when `backslashEscapes`.
std::size_t quotedLength(std::string_view text, std::size_t at, char close,
                         bool backslashEscapes = false) {
  // In 'it''s' the quote at byte 3 is followed by another, so both are skipped and the quote at
  // byte 6 closes: length 7.
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (backslashEscapes && text[i] == '\\') {
      // The escaped byte is skipped unseen, so a quote after a backslash cannot close the string.
      // A backslash as the last byte moves `i` past the end, and the literal counts as unclosed.
      ++i;
    } else if (text[i] == close) {
      if (i + 1 < text.size() && text[i + 1] == close) {
        ++i;
      } else {
        return i + 1 - at;
      }
    }
  }
  return text.size() - at;
}

bool followsWord(std::string_view text, std::size_t at) {
  if (at == 0 || !(isSqlWordByte(text[at - 1]) || text[at - 1] == '$')) return false;
  // A non-ASCII character before `at` may be white space (U+3000) rather than a letter.
  std::size_t start = at - 1;
  // Steps back over UTF-8 continuation bytes to the first byte of the character, at most four
  // bytes before `at`. For U+3000 that is three bytes back, where the white space is also 3 long,
  // so no word precedes.
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  return whitespaceLengthAt(text, start) != at - start;
}

// Length of a dollar-quoted string at `at` ($$…$$ or $tag$…$tag$), or 0 where the `$` opens
// none (a parameter such as $1, or a `$` inside a word).
std::size_t dollarQuotedLength(std::string_view text, std::size_t at) {
  if (followsWord(text, at)) return 0;
  std::size_t i = at + 1;
  // `$1` is left to the tokenizer, which makes `$` punctuation and `1` a word; sqlMaySeparate then
  // keeps the two together.
  if (i < text.size() && text[i] >= '0' && text[i] <= '9') return 0;
  while (i < text.size() && isSqlWordByte(text[i]) && whitespaceLengthAt(text, i) == 0) ++i;
  if (i >= text.size() || text[i] != '$') return 0;
  const std::string_view tag = text.substr(at, i + 1 - at);
  // The whole tag is searched for, so `$$` inside a `$body$` string is plain text. In `$$a -- b$$`
  // the tag is 2 long and found again at byte 8, giving 8 + 2 = 10.
  const std::size_t close = text.find(tag, i + 1);
  return close == std::string_view::npos ? text.size() - at : close + tag.size() - at;
}

std::size_t lineBreaksIn(std::string_view gap) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < gap.size();) {
    const std::size_t length = sqlLineBreakLengthAt(gap, i);
    breaks += length != 0 ? 1 : 0;
    i += length != 0 ? length : 1;
  }
  return breaks;
}

SqlTokenKind tokenKindOf(SqlOpaque opaque) {
  switch (opaque) {
    case SqlOpaque::kLiteral:
      return SqlTokenKind::kLiteral;
    case SqlOpaque::kLineComment:
      return SqlTokenKind::kLineComment;
    default:
      return SqlTokenKind::kBlockComment;
  }
}

bool isWordIgnoringCase(const SqlToken& token, std::string_view upper) {
  return token.kind == SqlTokenKind::kWord && token.text.size() == upper.size() &&
         std::equal(upper.begin(), upper.end(), token.text.begin(), [](char u, char c) {
           return u == c || (c >= 'a' && c <= 'z' && u == c - 'a' + 'A');
         });
}

// Length of the rows from `at` (the start of a line) through the line that is only \., or to
// the end.
std::size_t copyDataLength(std::string_view text, std::size_t at) {
  for (std::size_t line = at; line < text.size();) {
    std::size_t end = text.find('\n', line);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(line, end - line);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    // The length leaves out a CR and the line feed after `\.`, so both count as white space before
    // the next token.
    if (row == "\\.") return line + row.size() - at;
    line = end + 1;
  }
  return text.size() - at;
}

}  // namespace

bool sqlReadsCopyData(const SqlToken* begin, const SqlToken* end) {
  if (begin == end || !isWordIgnoringCase(*begin, "COPY")) return false;
  // The loop stops one token early because it reads pairs: STDIN must come directly after FROM.
  for (const SqlToken* token = begin + 1; token + 1 < end; ++token) {
    if (isWordIgnoringCase(token[0], "FROM") && isWordIgnoringCase(token[1], "STDIN")) return true;
  }
  return false;
}

std::size_t sqlLineBreakLengthAt(std::string_view text, std::size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] == '\r') return text.substr(at, 2) == "\r\n" ? 2 : 1;
  const std::string_view next = text.substr(at, 3);
  return next == "\xE2\x80\xA8" || next == "\xE2\x80\xA9" ? 3 : 0;
}

bool isSqlWordByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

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
    case 'E':
    case 'e':
      if (next != '\'' || followsWord(text, at)) break;
      return {SqlOpaque::kLiteral, 1 + quotedLength(text, at + 1, '\'', true)};
    case '$':
      if (const std::size_t length = dollarQuotedLength(text, at)) {
        return {SqlOpaque::kLiteral, length};
      }
      break;
    case '-': {
      if (next != '-') break;
      // The line break stays outside the comment and is counted in the next token's
      // `breaksBefore`.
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

bool sqlMaySeparate(const SqlToken& before, const SqlToken& token) {
  const auto loose = [](const SqlToken& t) {
    return t.is("(") || t.is(")") || t.is(",") || t.is(";") || t.isComment();
  };
  const auto joins = [](const SqlToken& t) { return t.is(".") || t.is("$") || t.is(":"); };
  // Tested first, so these marks win over the checks below: in `,$1` a space may follow the comma,
  // though none may stand between `$` and `1`.
  if (loose(before) || loose(token)) return true;
  if (token.kind == SqlTokenKind::kLiteral) return before.kind != SqlTokenKind::kWord;
  if (joins(before) || joins(token)) return false;
  // Two punctuation marks side by side may form one operator, as `<` and `>` do in `<>`.
  return before.kind != SqlTokenKind::kPunctuation || token.kind != SqlTokenKind::kPunctuation;
}

std::vector<SqlToken> tokenizeSql(std::string_view text) {
  std::vector<SqlToken> tokens;
  tokens.reserve(text.size() / 3);  // SQL averages a token per three to five bytes
  std::size_t gapStart = 0;
  std::size_t statementBegin = 0;
  std::size_t depth = 0;  // a `;` inside parentheses ends no statement
  std::size_t i = 0;
  while (i < text.size()) {
    // `gapStart == i` holds only straight after a token, before white space is skipped, so a `;`
    // is handled once.
    if (!tokens.empty() && tokens.back().is(";") && depth == 0 && gapStart == i) {
      if (sqlReadsCopyData(tokens.data() + statementBegin, tokens.data() + tokens.size())) {
        // The rows begin on the next line; only white space may end the line of the `;`.
        const std::size_t lineEnd = text.find('\n', i);
        std::size_t blank = i;
        while (blank < lineEnd && whitespaceLengthAt(text, blank) != 0) {
          blank += whitespaceLengthAt(text, blank);
        }
        if (lineEnd != std::string_view::npos && blank == lineEnd && lineEnd + 1 < text.size()) {
          const std::size_t length = copyDataLength(text, lineEnd + 1);
          tokens.push_back({text.substr(lineEnd + 1, length),
                            static_cast<std::uint32_t>(lineEnd + 1 - i), 1,
                            SqlTokenKind::kCopyData});
          i = gapStart = lineEnd + 1 + length;
        }
      }
      statementBegin = tokens.size();
      // COPY rows may run to the end of the text, and the code below needs a byte at `i`.
      if (i >= text.size()) break;
    }
    if (const std::size_t length = whitespaceLengthAt(text, i)) {
      i += length;
      continue;
    }
    const std::size_t start = i;
    SqlTokenKind kind = SqlTokenKind::kPunctuation;
    if (const SqlOpaqueSpan opaque = scanSqlOpaque(text, i); opaque.kind != SqlOpaque::kNone) {
      kind = tokenKindOf(opaque.kind);
      i += opaque.length;
      // White space at the end of a line comment is no part of it.
      while (kind == SqlTokenKind::kLineComment && (text[i - 1] == ' ' || text[i - 1] == '\t')) --i;
    } else if (isSqlWordByte(text[i])) {
      kind = SqlTokenKind::kWord;
      // The white space check above guarantees at least one byte here. It is repeated for each
      // byte because those of U+3000 pass isSqlWordByte.
      while (i < text.size() && (isSqlWordByte(text[i]) || text[i] == '$') &&
             whitespaceLengthAt(text, i) == 0) {
        ++i;
      }
    } else {
      ++i;
    }
    const std::string_view gap = text.substr(gapStart, start - gapStart);
    // The count is capped before the cast: 65536 breaks would otherwise wrap to 0 and read as
    // none.
    tokens.push_back({text.substr(start, i - start), static_cast<std::uint32_t>(gap.size()),
                      static_cast<std::uint16_t>(std::min<std::size_t>(lineBreaksIn(gap), 65535)),
                      kind});
    if (tokens.back().is("(")) ++depth;
    // A stray `)` leaves the depth at 0; the unsigned count would otherwise wrap and the next `;`
    // would not end its statement.
    if (tokens.back().is(")") && depth > 0) --depth;
    gapStart = i;
  }
  return tokens;
}

}  // namespace quillbarn
