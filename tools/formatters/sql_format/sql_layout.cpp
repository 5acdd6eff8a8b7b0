#include "tools/formatters/sql_format/sql_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "tools/formatters/sql_format/sql_scanner.h"

namespace quillbarn {
namespace {

constexpr std::size_t kLineWidth = 80;
// Deeper nesting is written at this depth, so the output stays in proportion to the input.
constexpr int kDeepestIndent = 20;

enum ClauseFlag : unsigned {
  kList = 1,       // a long body takes one item per line
  kCondition = 2,  // AND and OR in the body start lines
  kFirst = 4,      // a clause only as the first word of its query (WITH)
};

struct Phrase {
  std::string_view words;  // one space between words
  unsigned flags;
  bool breaks;  // starts a line; phrases that do not are read whole so their words break nothing
};

// Tried in order at each word of a query; the first that matches is taken.
constexpr std::array<Phrase, 30> kPhrases = {{
    {"DO UPDATE", 0, false},
    {"FOR UPDATE", 0, false},
    {"DISTINCT FROM", 0, false},
    {"DEFAULT VALUES", 0, false},
    {"SELECT DISTINCT", kList, true},
    {"SELECT ALL", kList, true},
    {"SELECT", kList, true},
    {"WITH RECURSIVE", kList | kFirst, true},
    {"WITH", kList | kFirst, true},
    {"INSERT INTO", 0, true},
    {"UPDATE", 0, true},
    {"DELETE FROM", 0, true},
    {"VALUES", kList, true},
    {"SET", kList, true},
    {"FROM", kList, true},
    {"WHERE", kCondition, true},
    {"GROUP BY", kList, true},
    {"HAVING", kCondition, true},
    {"WINDOW", kList, true},
    {"ORDER BY", kList, true},
    {"LIMIT", 0, true},
    {"OFFSET", 0, true},
    {"FETCH", 0, true},
    {"RETURNING", kList, true},
    {"ON CONFLICT", 0, true},
    {"UNION ALL", 0, true},
    {"UNION", 0, true},
    {"INTERSECT", 0, true},
    {"EXCEPT", 0, true},
    {"JOIN", kCondition, true},
}};

// A statement holding none of these words keeps its own layout.
constexpr std::array<std::string_view, 25> kVocabulary = {
    "SELECT", "WITH",   "INSERT", "UPDATE", "DELETE", "VALUES", "SET",   "FROM",  "WHERE",
    "GROUP",  "HAVING", "WINDOW", "ORDER",  "LIMIT",  "OFFSET", "FETCH", "UNION", "EXCEPT",
    "JOIN",   "AND",    "OR",     "CREATE", "ALTER",  "DROP",   "GRANT",
};

constexpr std::array<std::string_view, 7> kQueryStarts = {
    "SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "VALUES", "EXPLAIN",
};

// Every keyword is upper case: most words are dismissed at their first letter.
bool mayBeKeyword(const SqlToken& token) {
  return token.kind == SqlTokenKind::kWord && token.text[0] >= 'A' && token.text[0] <= 'Z';
}

template <std::size_t N>
bool isOneOf(const SqlToken& token, const std::array<std::string_view, N>& words) {
  return mayBeKeyword(token) && std::find(words.begin(), words.end(), token.text) != words.end();
}

bool isSubqueryStart(const SqlToken& token) {
  return token.is("SELECT") || token.is("WITH") || token.is("VALUES");
}

// Number of code points, for the width of a line.
std::size_t widthOf(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::size_t widthAfterLastBreak(std::string_view text) {
  const std::size_t lineBreak = text.find_last_of('\n');
  return lineBreak == std::string_view::npos ? widthOf(text) : widthOf(text.substr(lineBreak + 1));
}

// The space a token takes on a line after `before`, counted as a careful writer spaces it, not
// as the input did: so the same tokens measure the same however they were laid out.
std::size_t measuredWidth(const SqlToken* before, const SqlToken& token) {
  std::size_t gap = 1;
  if (before == nullptr || before->is("(") || before->is(".") || before->is(":") || token.is(")") ||
      token.is(",") || token.is(";") || token.is(".") || token.is(":") ||
      (token.is("(") && before->kind == SqlTokenKind::kWord)) {
    gap = 0;
  }
  return gap + widthOf(token.text);
}

// White space that ends the last line break of `gap`: a line's own indentation.
std::string_view indentationIn(std::string_view gap) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < gap.size();) {
    const std::size_t length = sqlLineBreakLengthAt(gap, i);
    i += length != 0 ? length : 1;
    if (length != 0) start = i;
  }
  return gap.substr(start);
}

// A pair of parentheses, measured as if written on one line.
struct Group {
  std::size_t close;  // index of the `)`, or the token count when never closed
  std::size_t width = 1;
  std::size_t inner = 0;  // groups inside
  bool hasComma = false;
  bool hasCondition = false;  // AND or OR at its own level
  bool forced = false;        // a comment at its own level needs a line of its own
  bool subquery = false;
  bool codeSeen = false;
};

// What `(`, a statement or a sub-query holds while it is being written.
struct Level {
  int indent = 0;  // where its clause keywords, or its items, begin
  bool query = false;
  bool items = false;       // a broken group's items each start a line
  bool conditions = false;  // a broken group's AND and OR start lines
  bool flat = false;        // a group on one line
  bool broken = false;      // its `)` starts a line
  int closeIndent = 0;
  bool codeSeen = false;
  unsigned clause = 0;  // flags of the clause being written
  bool listBroken = false;
  bool between = false;  // the next AND belongs to BETWEEN
  int caseDepth = 0;
  bool tableColumns = false;  // the next group holds a CREATE TABLE's columns
};

struct Body {
  std::size_t width = 0;
  bool hasComma = false;
  bool forced = false;
};

class SqlLayout {
 public:
  explicit SqlLayout(std::string_view text) : tokens_(tokenizeSql(text)) {
    out_.reserve(text.size() + text.size() / 4);
    measureGroups();
  }

  std::string run() {
    std::size_t begin = 0;
    std::size_t segment = 0;  // the text since the last `;`, which the rows of COPY follow
    std::size_t depth = 0;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      if (tokens_[i].is("(")) ++depth;
      if (tokens_[i].is(")") && depth > 0) --depth;
      if (!tokens_[i].is(";") || depth != 0) continue;
      std::size_t end = i + 1;
      const bool copies = sqlReadsCopyData(&tokens_[segment], &tokens_[i]);
      segment = end;
      // Code on the line of COPY … FROM STDIN; stays there: on a line of its own it would read
      // as rows.
      if (copies && end < tokens_.size() && tokens_[end].breaksBefore == 0 &&
          !tokens_[end].isComment()) {
        continue;
      }
      while (end < tokens_.size() && tokens_[end].isComment() && tokens_[end].breaksBefore == 0) {
        ++end;
      }
      if (end < tokens_.size() && tokens_[end].kind == SqlTokenKind::kCopyData) ++end;
      statement(begin, end);
      begin = segment = end;
      i = end - 1;
    }
    if (begin < tokens_.size()) statement(begin, tokens_.size());
    return std::move(out_);
  }

 private:
  void measureGroups() {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      const SqlToken& token = tokens_[i];
      const std::size_t width = measuredWidth(i == 0 ? nullptr : &tokens_[i - 1], token);
      Group* top = open.empty() ? nullptr : &groups_[open.back()];
      if (top != nullptr) top->width += width;
      if (token.is("(")) {
        if (top != nullptr) {
          top->width -= 1;  // counted again with the group
          top->codeSeen = true;
        }
        groups_.push_back({tokens_.size()});
        open.push_back(groups_.size() - 1);
        continue;
      }
      if (top == nullptr) continue;
      if (token.is(")")) {
        top->close = i;
        const Group closed = *top;
        open.pop_back();
        if (!open.empty()) {
          groups_[open.back()].width += closed.width;
          groups_[open.back()].inner += 1 + closed.inner;
        }
      } else if (token.isComment()) {
        if (token.kind == SqlTokenKind::kLineComment || token.breaksBefore > 0) top->forced = true;
      } else {
        if (!top->codeSeen) top->subquery = isSubqueryStart(token);
        top->codeSeen = true;
        top->hasComma |= token.is(",");
        top->hasCondition |= token.is("AND") || token.is("OR");
      }
    }
  }

  void statement(std::size_t begin, std::size_t end) {
    if (!out_.empty()) out_.append("\n\n");
    atLineStart_ = true;
    lineIndent_ = 0;
    breakOwed_.reset();
    column_ = 0;
    const bool laidOut = std::any_of(tokens_.begin() + begin, tokens_.begin() + end,
                                     [](const SqlToken& t) { return isOneOf(t, kVocabulary); });
    if (laidOut) {
      layOut(begin, end);
    } else {
      keepLayout(begin, end);
    }
  }

  // Writes the tokens with their own white space, without white space at line ends and with
  // at most one blank line in a row.
  void keepLayout(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const SqlToken& token = tokens_[i];
      if (i > begin && token.breaksBefore > 0) {
        out_.append(token.breaksBefore > 1 ? "\n\n" : "\n");
        out_.append(indentationIn(token.gap()));
      } else if (i > begin) {
        out_.append(token.gap());
      }
      out_.append(token.text);
      if (token.is("(")) ++nextGroup_;
    }
  }

  void layOut(std::size_t begin, std::size_t end) {
    begin_ = begin;
    end_ = end;
    levels_.assign(1, Level{});
    const SqlToken* first = firstCode(begin);
    levels_[0].query = first != nullptr && (first->is("(") || isOneOf(*first, kQueryStarts));
    levels_[0].tableColumns = first != nullptr && first->is("CREATE") && hasTableBeforeGroup(begin);
    const SqlToken* previous = nullptr;
    for (std::size_t i = begin; i < end;) {
      const SqlToken& token = tokens_[i];
      if (token.isComment()) {
        if (token.breaksBefore > 0) breakLine(indentBefore(i + 1));
        put(i++);
        continue;
      }
      Level& level = levels_.back();
      if (token.kind == SqlTokenKind::kWord && !level.query && levels_.size() == 1 &&
          previous != nullptr && previous->is("AS") && isSubqueryStart(token)) {
        level.query = true;  // CREATE VIEW … AS SELECT
        level.codeSeen = false;
      }
      previous = &token;
      if (token.kind == SqlTokenKind::kWord) {
        i = word(i);
      } else if (token.is("(")) {
        level.codeSeen = true;
        open(i++);
        continue;
      } else if (token.is(")")) {
        close(i++);
      } else {
        const bool startsLine = put(i++);
        // A comma that leads its line, after a line comment, keeps its item beside it.
        if (token.is(",") && !startsLine) afterComma();
      }
      levels_.back().codeSeen = true;
    }
  }

  const SqlToken* firstCode(std::size_t from) const {
    for (std::size_t i = from; i < end_; ++i) {
      if (!tokens_[i].isComment()) return &tokens_[i];
    }
    return nullptr;
  }

  bool hasTableBeforeGroup(std::size_t from) const {
    for (std::size_t i = from; i < end_ && !tokens_[i].is("("); ++i) {
      if (tokens_[i].is("TABLE")) return true;
    }
    return false;
  }

  // The phrase at `at` in a query, if any, and how many tokens it takes.
  std::optional<std::pair<Phrase, std::size_t>> phraseAt(std::size_t at, const Level& level) const {
    if (!level.query || !mayBeKeyword(tokens_[at])) return std::nullopt;
    if (const std::size_t length = joinLength(at)) {
      return std::pair{Phrase{"JOIN", kCondition, true}, length};
    }
    for (const Phrase& phrase : kPhrases) {
      if (phrase.words[0] != tokens_[at].text[0] || ((phrase.flags & kFirst) && level.codeSeen)) {
        continue;
      }
      std::size_t i = at;
      std::string_view words = phrase.words;
      bool matched = true;
      while (matched && !words.empty()) {
        const std::size_t space = words.find(' ');
        matched = i < end_ && tokens_[i].kind == SqlTokenKind::kWord &&
                  tokens_[i].text == words.substr(0, space);
        ++i;
        words = space == std::string_view::npos ? std::string_view{} : words.substr(space + 1);
      }
      if (matched) return std::pair{phrase, i - at};
    }
    return std::nullopt;
  }

  // [NATURAL] [LEFT | RIGHT | FULL | INNER | CROSS] [OUTER] JOIN
  std::size_t joinLength(std::size_t at) const {
    std::size_t i = at;
    const auto take = [&](std::initializer_list<std::string_view> words) {
      if (i < end_ && tokens_[i].kind == SqlTokenKind::kWord &&
          std::find(words.begin(), words.end(), tokens_[i].text) != words.end()) {
        ++i;
      }
    };
    take({"NATURAL"});
    take({"LEFT", "RIGHT", "FULL", "INNER", "CROSS"});
    take({"OUTER"});
    return i < end_ && tokens_[i].is("JOIN") ? i + 1 - at : 0;
  }

  std::size_t word(std::size_t at) {
    Level& level = levels_.back();
    const SqlToken& token = tokens_[at];
    if (const auto phrase = phraseAt(at, level)) {
      const auto [what, length] = *phrase;
      if (what.breaks) clause(what.flags, separable(at));
      for (std::size_t i = 0; i < length; ++i) put(at + i);
      if (what.breaks && (what.flags & kList)) breakLongList(at + length);
      return at + length;
    }
    if (token.is("AND") || token.is("OR")) {
      const bool conditions = level.query ? (level.clause & kCondition) != 0 : level.conditions;
      if (level.between && token.is("AND")) {
        level.between = false;
      } else if (conditions && level.caseDepth == 0 && separable(at)) {
        breakLine(level.indent + (level.query ? 1 : 0));
      }
    }
    if (token.is("BETWEEN")) level.between = true;
    if (token.is("CASE")) ++level.caseDepth;
    if (token.is("END") && level.caseDepth > 0) --level.caseDepth;
    put(at);
    return at + 1;
  }

  void clause(unsigned flags, bool startsLine) {
    Level& level = levels_.back();
    level.clause = flags;
    level.listBroken = false;
    level.between = false;
    level.caseDepth = 0;
    if (startsLine) breakLine(level.indent);
  }

  void breakLongList(std::size_t from) {
    Level& level = levels_.back();
    const Body body = measureBody(from);
    if (body.hasComma && (body.forced || column_ + 1 + body.width > kLineWidth)) {
      level.listBroken = true;
      breakOwed_ = level.indent + 1;
    }
  }

  // The clause body from `from` up to the next clause keyword, `)` or `;` of this level.
  Body measureBody(std::size_t from) const {
    Body body;
    std::size_t group = nextGroup_;
    const Level& level = levels_.back();
    for (std::size_t i = from; i < end_;) {
      const SqlToken& token = tokens_[i];
      if (token.is(")") || token.is(";")) break;
      if (token.kind == SqlTokenKind::kWord) {
        if (const auto phrase = phraseAt(i, level); phrase && phrase->first.breaks) break;
      }
      body.width += measuredWidth(i == from ? nullptr : &tokens_[i - 1], token);
      if (token.is("(") && group < groups_.size()) {
        body.width += groups_[group].width - 1;
        i = groups_[group].close + 1;
        group += 1 + groups_[group].inner;
        continue;
      }
      body.hasComma |= token.is(",");
      body.forced |=
          token.kind == SqlTokenKind::kLineComment || (token.isComment() && token.breaksBefore > 0);
      ++i;
    }
    return body;
  }

  void open(std::size_t at) {
    put(at);
    const Group& group = groups_[nextGroup_++];
    Level& parent = levels_.back();
    const bool columns = parent.tableColumns && group.hasComma;
    parent.tableColumns = false;
    Level inner;
    inner.indent = lineIndent_ + 1;
    inner.closeIndent = lineIndent_;
    if (group.subquery) {
      inner.query = inner.broken = true;
    } else if (columns || group.forced ||
               ((group.hasComma || group.hasCondition) && column_ + group.width - 1 > kLineWidth)) {
      inner.broken = true;
      inner.items = group.hasComma;
      inner.conditions = group.hasCondition;
    } else {
      inner.flat = true;
    }
    if (inner.broken) breakOwed_ = inner.indent;
    levels_.push_back(inner);
  }

  void close(std::size_t at) {
    if (levels_.size() > 1) {
      const Level level = levels_.back();
      levels_.pop_back();
      if (level.broken) breakLine(level.closeIndent);
    }
    put(at);
  }

  void afterComma() {
    const Level& level = levels_.back();
    if (level.items) {
      breakOwed_ = level.indent;
    } else if (level.listBroken && level.caseDepth == 0) {
      breakOwed_ = level.indent + 1;
    }
  }

  // Where a line that starts inside the current level begins.
  int continuationIndent() const {
    const Level& level = levels_.back();
    if (level.items || level.flat) return level.indent;
    return level.indent + (level.codeSeen ? 1 : 0);
  }

  // The indentation of a comment on its own line: that of the code after it.
  int indentBefore(std::size_t from) {
    // Comments come in runs: the code after a run is looked for once.
    if (nextCode_ < from) {
      nextCode_ = from;
      while (nextCode_ < end_ && tokens_[nextCode_].isComment()) ++nextCode_;
    }
    const std::size_t i = nextCode_;
    const Level& level = levels_.back();
    if (i < end_) {
      if (tokens_[i].is(")") && level.broken) return level.closeIndent;
      if (const auto phrase = phraseAt(i, level); phrase && phrase->first.breaks) {
        return level.indent;
      }
    }
    return continuationIndent();
  }

  bool separable(std::size_t at) const {
    return at == begin_ || !tokens_[at].gap().empty() ||
           sqlMaySeparate(tokens_[at - 1], tokens_[at]);
  }

  void breakLine(int indent) {
    breakOwed_.reset();
    if (!atLineStart_) {
      out_.push_back('\n');
      atLineStart_ = true;
    }
    lineIndent_ = indent;
  }

  // Writes the token; says whether it begins its line.
  bool put(std::size_t at) {
    const SqlToken& token = tokens_[at];
    if (token.kind == SqlTokenKind::kCopyData) {  // rows as they stand, from the next line
      out_.push_back('\n');
      out_.append(token.text);
      breakOwed_.reset();
      return true;
    }
    // A comment that followed code on its line stays there, before the line break owed, and
    // tokens written together that must stay together do.
    const bool glued = token.isComment() ? token.breaksBefore == 0 : !separable(at);
    if (breakOwed_ && !glued) breakLine(*breakOwed_);
    const bool startsLine = atLineStart_;
    if (startsLine) {
      if (at > begin_ && token.breaksBefore > 1 &&
          (token.isComment() || tokens_[at - 1].isComment())) {
        out_.push_back('\n');
      }
      column_ = static_cast<std::size_t>(2 * std::min(lineIndent_, kDeepestIndent));
      out_.append(column_, ' ');
    } else if (!token.gap().empty()) {
      out_.push_back(' ');
      ++column_;
    }
    out_.append(token.text);
    column_ = token.text.find('\n') == std::string_view::npos ? column_ + widthOf(token.text)
                                                              : widthAfterLastBreak(token.text);
    atLineStart_ = false;
    if (token.kind == SqlTokenKind::kLineComment) breakOwed_ = continuationIndent();
    return startsLine;
  }

  const std::vector<SqlToken> tokens_;
  std::vector<Group> groups_;
  std::size_t nextGroup_ = 0;
  std::size_t nextCode_ = 0;  // the first token after a run of comments
  std::vector<Level> levels_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::string out_;
  std::size_t column_ = 0;
  bool atLineStart_ = true;
  int lineIndent_ = 0;
  std::optional<int> breakOwed_;
};

}  // namespace

std::string layOutSql(std::string_view text) { return SqlLayout(text).run(); }

}  // namespace quillbarn
