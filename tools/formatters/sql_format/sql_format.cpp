#include "tools/formatters/sql_format/sql_format.h"

#include <array>
#include <cstddef>

#include "core/text/whitespace.h"
#include "tools/formatters/collapse_spaces.h"
#include "tools/formatters/sql_format/sql_scanner.h"

namespace quillbarn {
namespace {

// Tried in this order at each word start; the first whole-word match is taken. Multi-word
// keywords have one space between their words.
constexpr std::array<std::string_view, 41> kKeywords = {
    "SELECT", "FROM",   "WHERE",       "AND",         "OR",           "ORDER BY",    "GROUP BY",
    "HAVING", "JOIN",   "LEFT JOIN",   "RIGHT JOIN",  "INNER JOIN",   "ON",          "INSERT INTO",
    "VALUES", "UPDATE", "SET",         "DELETE",      "CREATE TABLE", "ALTER TABLE", "DROP TABLE",
    "INDEX",  "UNIQUE", "PRIMARY KEY", "FOREIGN KEY", "REFERENCES",   "DEFAULT",     "NOT NULL",
    "NULL",   "IN",     "BETWEEN",     "LIKE",        "AS",           "DISTINCT",    "COUNT",
    "SUM",    "AVG",    "MIN",         "MAX",         "LIMIT",        "OFFSET",
};

// Keywords whose line is indented by two spaces.
bool isIndented(std::string_view keyword) {
  return keyword == "AND" || keyword == "OR" || keyword == "ON" || keyword == "SET" ||
         keyword == "VALUES";
}

bool isWordByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// End of `keyword` matched at `at` as a whole word (any white space between its words), or 0.
std::size_t matchKeyword(std::string_view text, std::size_t at, std::string_view keyword) {
  std::size_t i = at;
  for (const char c : keyword) {
    if (c == ' ') {
      std::size_t length = whitespaceLengthAt(text, i);
      if (length == 0) return 0;
      while (length != 0) {
        i += length;
        length = whitespaceLengthAt(text, i);
      }
    } else if (i < text.size() && text[i] == c) {
      ++i;
    } else {
      return 0;
    }
  }
  return i < text.size() && isWordByte(text[i]) ? 0 : i;
}

// Writes the formatted text. White space between tokens collapses to one space; before a
// keyword it ends the line with that space, unless it began with a line break the user typed,
// which stays a bare line break: so formatted text formats again to itself.
class SqlLayout {
 public:
  explicit SqlLayout(std::string_view text) : text_(text) { out_.reserve(text.size() + 256); }

  std::string run() {
    std::size_t i = 0;
    while (i < text_.size()) {
      if (const std::size_t length = whitespaceLengthAt(text_, i)) {
        if (!pendingSpace_) spaceBeforeBreak_ = text_[i] != '\n' && text_[i] != '\r';
        pendingSpace_ = true;
        i += length;
      } else if (const SqlOpaqueSpan opaque = scanSqlOpaque(text_, i);
                 opaque.kind != SqlOpaque::kNone) {
        emit(text_.substr(i, opaque.length));
        i += opaque.length;
        // What follows a line comment must not join it.
        if (opaque.kind == SqlOpaque::kLineComment) breakOwed_ = true;
      } else if (isWordByte(text_[i])) {
        i = word(i);
      } else {
        emit(text_.substr(i, 1));
        ++i;
      }
    }
    return std::move(out_);
  }

 private:
  // Takes the keyword or the plain word at `at`; returns where it ends. Words are taken whole,
  // so `at` is always a word start.
  std::size_t word(std::size_t at) {
    if (text_[at] >= 'A' && text_[at] <= 'Z') {
      for (const std::string_view keyword : kKeywords) {
        if (keyword[0] != text_[at]) continue;
        if (const std::size_t end = matchKeyword(text_, at, keyword)) {
          breakLine(isIndented(keyword));
          out_.append(keyword);
          return end;
        }
      }
    }
    std::size_t end = at;
    while (end < text_.size() && isWordByte(text_[end])) ++end;
    emit(text_.substr(at, end - at));
    return end;
  }

  void breakLine(bool indented) {
    if (!out_.empty()) {
      if (pendingSpace_ && spaceBeforeBreak_ && !breakOwed_) out_.push_back(' ');
      out_.push_back('\n');
      if (indented) out_.append("  ");
    }
    clearPending();
  }

  void emit(std::string_view token) {
    if (breakOwed_) {
      out_.push_back('\n');
    } else if (pendingSpace_ && !out_.empty()) {
      out_.push_back(' ');
    }
    clearPending();
    out_.append(token);
  }

  void clearPending() { pendingSpace_ = spaceBeforeBreak_ = breakOwed_ = false; }

  std::string_view text_;
  std::string out_;
  bool pendingSpace_ = false;      // white space since the last token
  bool spaceBeforeBreak_ = false;  // ... not starting with a line break
  bool breakOwed_ = false;         // a line comment was the last token
};

}  // namespace

Expected<> formatSql(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 SQL");
  out.write(SqlLayout(text).run());
  return {};
}

Expected<> minifySql(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 SQL");
  const auto scan = [](std::string_view code, std::size_t at) {
    const SqlOpaqueSpan opaque = scanSqlOpaque(code, at);
    if (opaque.kind == SqlOpaque::kNone) return CodePiece{};
    const bool comment =
        opaque.kind == SqlOpaque::kBlockComment || opaque.kind == SqlOpaque::kLineComment;
    return CodePiece{opaque.length, comment, true};
  };
  const auto always = [](const std::string&, std::string_view, std::size_t, const CodePiece&) {
    return true;
  };
  out.write(collapseSpaces(text, scan, always));
  return {};
}

}  // namespace quillbarn
