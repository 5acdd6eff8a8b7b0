/*
 * Turns an I-Regexp into an ICU pattern, compiles it and matches text against it under a time
 * limit. The translator is a recursive-descent parser: its methods share one read position and one
 * output string, and each returns false as soon as the syntax breaks, which discards the partial
 * output. Compiling runs the translation first, so ICU sees only constructs the parser has let
 * through.
 */
#include "tools/testers/jsonpath/iregexp.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/text/code_point.h"

namespace quillbarn::jsonpath {
namespace {

// ICU counts its time limit in steps of its engine, each roughly a millisecond.
constexpr std::int32_t kMatchTimeLimit = 5000;

// Lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Reads an I-Regexp and writes the equivalent ICU pattern, every literal character as \x{...}.
class Translator {
 public:
  explicit Translator(std::string_view text) : text_(text) {}

  std::optional<std::string> run() {
    // alternation() also stops at a ")" it did not open, so "a)" parses as "a" and is refused here
    // for the text left over.
    if (!alternation() || pos_ != text_.size()) return std::nullopt;
    return std::move(out_);
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  // The end of the text reads as NUL, as would a real NUL byte; code that must tell them apart
  // asks atEnd().
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  // The next UTF-8 character, moving past it; kInvalid when the bytes are not UTF-8.
  char32_t next() {
    const CodePoint point = codePointAt(text_, pos_);
    if (point.illFormed() || isSurrogate(point.value)) return kInvalid;
    pos_ += point.length;
    return point.value;
  }

  // Writing the code in hex, "a" as \x{61}, strips any special meaning ICU would give the
  // character, inside a class or outside.
  void literal(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\x{%X}", static_cast<unsigned>(c));
    out_ += buffer;
  }

  bool alternation() {
    if (!branch()) return false;
    while (peek() == '|') {
      ++pos_;
      out_ += '|';
      if (!branch()) return false;
    }
    return true;
  }

  // Zero atoms are allowed, so "a|" and "()" are accepted with an empty branch.
  bool branch() {
    while (!atEnd() && peek() != '|' && peek() != ')') {
      if (!atom() || !quantifier()) return false;
    }
    return true;
  }

  bool atom() {
    const char c = peek();
    if (c == '(') {
      ++pos_;
      out_ += "(?:";
      if (!alternation() || peek() != ')') return false;
      ++pos_;
      out_ += ')';
      return true;
    }
    if (c == '.') {
      ++pos_;
      // Spelled out because ICU's own "." also refuses other line terminators, such as U+2028.
      out_ += "[^\\n\\r]";
      return true;
    }
    if (c == '[') return charClassExpr();
    if (c == '\\') return escape();
    // ^ and $ anchor at the ends of the text, as the JSONPath compliance suite reads them.
    if (c == '^' || c == '$') {
      ++pos_;
      // ICU's "$" would also match before a line terminator that ends the text; \z matches at the
      // very end only.
      out_ += c == '^' ? "^" : "\\z";
      return true;
    }
    if (std::string_view("*+?)]{}|").find(c) != std::string_view::npos) return false;
    const char32_t normal = next();
    if (normal == kInvalid) return false;
    literal(normal);
    return true;
  }

  // Takes at most one quantifier. A second one reaches atom(), which refuses it, so "a+?" and
  // "a++" never become ICU's lazy or possessive forms.
  bool quantifier() {
    const char c = peek();
    if (c == '*' || c == '+' || c == '?') {
      ++pos_;
      out_ += c;
      return true;
    }
    if (c != '{') return true;
    ++pos_;
    const std::optional<std::uint64_t> low = digits();
    if (!low) return false;
    std::optional<std::uint64_t> high = low;
    bool open = false;
    if (peek() == ',') {
      ++pos_;
      high = digits();
      open = !high;
    }
    if (peek() != '}' || (high && *high < *low)) return false;
    ++pos_;
    out_ += '{';
    out_ += std::to_string(*low);
    // "{2,4}" is written unchanged, "{2,}" keeps its comma without an upper bound, and "{3,3}"
    // shrinks to "{3}".
    if (open || high != low) out_ += ',';
    if (high && high != low) out_ += std::to_string(*high);
    out_ += '}';
    return true;
  }

  std::optional<std::uint64_t> digits() {
    const std::size_t start = pos_;
    std::uint64_t value = 0;
    while (peek() >= '0' && peek() <= '9') {
      value = value * 10 + static_cast<std::uint64_t>(peek() - '0');
      // Returning before pos_ moves leaves the digit unread. quantifier() then finds it where "}"
      // must stand, so "{2,9999999}" is refused and not taken for the open range "{2,}".
      if (value > 1000000) return std::nullopt;  // beyond what ICU takes as a bound
      ++pos_;
    }
    if (pos_ == start) return std::nullopt;
    return value;
  }

  // A backslash escape: a single escaped character (written into `single` when given), or a
  // category \p{..} / \P{..} (refused when `single` is wanted).
  bool escape(char32_t* single = nullptr) {
    ++pos_;
    const char c = peek();
    if (c == 'p' || c == 'P') return !single && category();
    char32_t value = 0;
    if (c == 'n') {
      value = '\n';
    } else if (c == 'r') {
      value = '\r';
    } else if (c == 't') {
      value = '\t';
    } else if (std::string_view("()*+-.?[\\]^{|}").find(c) != std::string_view::npos && c != 0) {
      value = static_cast<unsigned char>(c);
    } else {
      return false;
    }
    ++pos_;
    if (single) {
      *single = value;
    } else {
      literal(value);
    }
    return true;
  }

  // Starts on the "p" or "P". The two tables run in parallel: the first letter picks the row, and
  // an optional second must occur in that row's string. "\p{L}" and "\p{Lu}" pass, while "\p{Lx}"
  // and ICU names such as "\p{Greek}" do not.
  bool category() {
    const char sign = text_[pos_++];
    if (peek() != '{') return false;
    ++pos_;
    static constexpr std::string_view kCategories[] = {"L", "M", "N", "P", "Z", "S", "C"};
    static constexpr std::string_view kSubcategories[] = {"lmotu", "cen",  "dlo", "cdefios",
                                                          "lps",   "ckmo", "cfno"};
    std::string name;
    for (std::size_t i = 0; i < 7; ++i) {
      if (peek() != kCategories[i][0]) continue;
      name += peek();
      ++pos_;
      if (peek() != '}') {
        if (kSubcategories[i].find(peek()) == std::string_view::npos || peek() == 0) return false;
        name += peek();
        ++pos_;
      }
      break;
    }
    if (name.empty() || peek() != '}') return false;
    ++pos_;
    out_ += '\\';
    out_ += sign;
    out_ += '{' + name + '}';
    return true;
  }

  // A class character: anything but [ \ ] and -, or a single-character escape.
  bool classChar(char32_t* c) {
    const char lead = peek();
    // Passing `c` makes escape() refuse categories, so "\p{L}" cannot be the end of a range.
    if (lead == '\\') return escape(c);
    if (lead == '[' || lead == ']' || lead == '-' || atEnd()) return false;
    *c = next();
    return *c != kInvalid;
  }

  bool charClassExpr() {
    ++pos_;
    out_ += '[';
    if (peek() == '^') {
      ++pos_;
      out_ += '^';
    }
    // Stays true past a leading "^", so "[]" and "[^]" reach classChar(), which refuses the "]".
    // An unclosed class ends there too, on atEnd().
    bool first = true;
    for (;;) {
      const char c = peek();
      if (c == ']' && !first) break;
      if (c == '-') {
        // A hyphen stands for itself first or last only.
        ++pos_;
        if (!first && peek() != ']') return false;
        out_ += "\\-";
      } else if (c == '\\' && (pos_ + 1 < text_.size()) &&
                 (text_[pos_ + 1] == 'p' || text_[pos_ + 1] == 'P')) {
        if (!escape()) return false;
      } else {
        char32_t low = 0;
        if (!classChar(&low)) return false;
        literal(low);
        // A hyphen right before "]" is left for the next round: "[a-c]" is a range, "[a-]" is "a"
        // and a hyphen. In "[a-c-e]" the second hyphen is neither, and is refused.
        if (peek() == '-' && pos_ + 1 < text_.size() && text_[pos_ + 1] != ']') {
          ++pos_;
          char32_t high = 0;
          if (!classChar(&high) || high < low) return false;
          out_ += '-';
          literal(high);
        }
      }
      first = false;
    }
    ++pos_;
    out_ += ']';
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string out_;
};

}  // namespace

std::optional<std::string> translateIRegexp(std::string_view pattern) {
  return Translator(pattern).run();
}

// These members are defined here because the header only declares RegexPattern, and unique_ptr
// needs the complete type to delete it.
IRegexp::IRegexp(std::unique_ptr<icu::RegexPattern> pattern) : pattern_(std::move(pattern)) {}
IRegexp::IRegexp(IRegexp&&) noexcept = default;
IRegexp& IRegexp::operator=(IRegexp&&) noexcept = default;
IRegexp::~IRegexp() = default;

std::optional<IRegexp> IRegexp::compile(std::string_view pattern) {
  const std::optional<std::string> translated = translateIRegexp(pattern);
  if (!translated) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  UParseError where;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(*translated), 0, where, status));
  if (U_FAILURE(status) || !compiled) return std::nullopt;
  return IRegexp(std::move(compiled));
}

IRegexp::Outcome IRegexp::test(std::string_view subject, bool wholly) const {
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to this string and does not copy it, so it must outlive the matching below.
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(subject);
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(text, status));
  if (U_FAILURE(status)) return Outcome::kNoMatch;
  matcher->setTimeLimit(kMatchTimeLimit, status);
  const bool found = wholly ? matcher->matches(status) : matcher->find(status);
  // A timeout is told apart from "no match" so the caller can report it; any other ICU error
  // counts as no match.
  if (status == U_REGEX_TIME_OUT) return Outcome::kTimedOut;
  return U_SUCCESS(status) && found ? Outcome::kMatch : Outcome::kNoMatch;
}

}  // namespace quillbarn::jsonpath
