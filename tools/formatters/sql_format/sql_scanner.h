#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillbarn {

// The parts of SQL text whose inside the formatters never touch.
enum class SqlOpaque {
  kNone,
  kLiteral,  // '…', E'…' or $tag$…$tag$ string, or an identifier quoted with "…", `…` or […]
  kBlockComment,  // /* … */
  kOpenComment,   // /* never closed: the rest of the text
  kLineComment,   // -- up to, not including, the end of its line
};

struct SqlOpaqueSpan {
  SqlOpaque kind = SqlOpaque::kNone;
  std::size_t length = 0;
};

// The opaque part that starts at byte `at` of `text`, or kind kNone. A doubled closing quote
// stands for the quote itself, and in an E'…' string so does a quote after a backslash; a
// literal or comment that is never closed runs to the end.
SqlOpaqueSpan scanSqlOpaque(std::string_view text, std::size_t at);

// A byte of a word: ASCII letters, digits, underscore, and every byte of a non-ASCII character
// that is not white space, as the databases read identifiers.
bool isSqlWordByte(char c);

enum class SqlTokenKind : std::uint8_t {
  kWord,
  kLiteral,
  kLineComment,
  kBlockComment,
  kPunctuation,
  kCopyData,  // the rows after COPY … FROM STDIN; up to and with the line \.
};

// One token of SQL text and the white space that stood before it, small: a script has a token
// every three or four bytes.
struct SqlToken {
  std::string_view text;
  std::uint32_t gapLength = 0;
  std::uint16_t breaksBefore = 0;  // line breaks in the gap, at most 65535 counted
  SqlTokenKind kind = SqlTokenKind::kPunctuation;

  std::string_view gap() const { return {text.data() - gapLength, gapLength}; }

  bool isComment() const {
    return kind == SqlTokenKind::kLineComment || kind == SqlTokenKind::kBlockComment;
  }
  bool is(std::string_view word) const { return text == word && kind != SqlTokenKind::kLiteral; }
};

// Length of the line break at byte `at` of `text` (LF, CR LF, CR, U+2028 or U+2029), or 0.
std::size_t sqlLineBreakLengthAt(std::string_view text, std::size_t at);

// Whether white space may stand between two tokens written together without changing what
// they mean: never inside an operator (<>, ::), between a prefix and its string (E'…', U&'…'),
// or beside a `.`, `$` or `:` that joins a name.
bool sqlMaySeparate(const SqlToken& before, const SqlToken& token);

// Whether the statement of tokens [begin, end) reads rows from the script: COPY … FROM STDIN.
bool sqlReadsCopyData(const SqlToken* begin, const SqlToken* end);

// The tokens of `text`: words (letters, digits, `$` after the first), opaque parts, single
// characters of punctuation, and the data lines of COPY … FROM STDIN. White space at the end of
// the text belongs to no token.
std::vector<SqlToken> tokenizeSql(std::string_view text);

}  // namespace quillbarn
