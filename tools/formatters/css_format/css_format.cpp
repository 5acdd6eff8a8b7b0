#include "tools/formatters/css_format/css_format.h"

#include <cstdint>

#include "core/text/whitespace.h"
#include "tools/formatters/collapse_spaces.h"
#include "tools/formatters/css_format/css_scanner.h"
#include "tools/formatters/formatted_size.h"

namespace quillbarn {
namespace {

constexpr std::size_t kNoColon = std::string_view::npos;

// Lays a style sheet out statement by statement. A statement (selector, at-rule prelude or
// declaration) gathers with its white space collapsed until "{", ";" or "}" ends it.
class CssLayout {
 public:
  // With `measure`, only counts the bytes the layout would take.
  CssLayout(std::string_view text, bool measure) : text_(text), measure_(measure) {
    if (!measure) out_.reserve(text.size() * 2);
  }

  std::uint64_t size() const { return size_; }

  std::string run() {
    std::size_t i = 0;
    while (i < text_.size()) {
      if (const std::size_t length = whitespaceLengthAt(text_, i)) {
        pendingSpace_ = true;
        if (text_[i] == '\n') ++lineFeeds_;
        i += length;
        continue;
      }
      const CssOpaqueSpan opaque = scanCssOpaque(text_, i);
      const bool comment =
          opaque.kind == CssOpaque::kComment || opaque.kind == CssOpaque::kOpenComment;
      if (comment && statement_.empty()) {
        // A comment between statements stands alone, or ends the line of the declaration
        // before it.
        const std::string_view text = text_.substr(i, opaque.length);
        if (afterDeclaration_ && lineFeeds_ == 0) {
          put(" ");
          put(text);
        } else {
          line(text, lineFeeds_ >= 2);
        }
      } else if (opaque.kind != CssOpaque::kNone) {
        append(text_.substr(i, opaque.length));
      } else {
        character(text_[i]);
      }
      i += opaque.kind == CssOpaque::kNone ? 1 : opaque.length;
      lineFeeds_ = 0;
    }
    endStatement("");
    return std::move(out_);
  }

 private:
  void character(char c) {
    switch (c) {
      case '{':
        line(statement_.empty() ? "{" : statement_ + " {",
             statement_.empty() ? lineFeeds_ >= 2 : blankBefore_);
        clearStatement();
        ++depth_;
        afterOpen_ = true;
        break;
      case ';':
        if (statement_.empty() && afterBlock_) {
          put(";");  // "};" ends a statement that holds a block, as in GTK's @binding-set
        } else {
          endStatement(";");
        }
        break;
      case '}':
        endStatement("");
        if (depth_ > 0) --depth_;
        line("}");
        afterBlock_ = true;
        break;
      case ',':
        append(",");
        pendingSpace_ = true;
        break;
      case ':':
        append(":");
        if (colon_ == kNoColon) colon_ = statement_.size() - 1;
        break;
      default:
        append(std::string_view(&c, 1));
        break;
    }
  }

  void append(std::string_view piece) {
    if (statement_.empty()) blankBefore_ = lineFeeds_ >= 2;
    if (pendingSpace_ && !statement_.empty()) statement_.push_back(' ');
    pendingSpace_ = false;
    statement_.append(piece);
  }

  // Writes the gathered statement, if any, followed by `terminator`. Inside a block, a statement
  // that is not an at-rule is a declaration: "name: value".
  void endStatement(std::string_view terminator) {
    if (!statement_.empty()) {
      if (depth_ > 0 && statement_[0] != '@' && colon_ != kNoColon) {
        line(declaration() + std::string(terminator), blankBefore_);
      } else {
        line(statement_ + std::string(terminator), blankBefore_);
      }
      afterDeclaration_ = terminator == ";";
    }
    clearStatement();
  }

  std::string declaration() const {
    std::string_view name = std::string_view(statement_).substr(0, colon_);
    std::string_view value = std::string_view(statement_).substr(colon_ + 1);
    if (name.ends_with(' ')) name.remove_suffix(1);
    if (value.starts_with(' ')) value.remove_prefix(1);
    std::string text(name);
    // An empty custom property keeps its space: engines before 2023 refuse "--x:;".
    text += value.empty() && !(pendingSpace_ && name.starts_with("--")) ? ":" : ": ";
    text += value;
    return text;
  }

  // A line at the current depth, after an empty line where the text had one (`blank`) other
  // than at the start of a block; a rule's "}" is followed by an empty line before what comes
  // next at any level, except another "}".
  void line(std::string_view text, bool blank = false) {
    const bool empty = (afterBlock_ && text != "}") || (blank && !afterOpen_);
    if (wroteLine_) put(empty ? "\n\n" : "\n");
    wroteLine_ = true;
    afterBlock_ = false;
    afterOpen_ = false;
    afterDeclaration_ = false;
    if (measure_) {
      size_ += 2 * std::uint64_t{depth_};
    } else {
      out_.append(2 * depth_, ' ');
    }
    put(text);
  }

  void put(std::string_view text) {
    if (measure_) {
      size_ += text.size();
    } else {
      out_.append(text);
    }
  }

  void clearStatement() {
    statement_.clear();
    colon_ = kNoColon;
    pendingSpace_ = false;
  }

  std::string_view text_;
  bool measure_;
  std::uint64_t size_ = 0;
  std::string out_;
  std::string statement_;
  std::size_t colon_ = kNoColon;  // the first ":" of the statement, outside strings and comments
  std::size_t depth_ = 0;
  bool pendingSpace_ = false;
  std::size_t lineFeeds_ = 0;  // in the white space just read
  bool blankBefore_ = false;   // an empty line stood before the gathered statement
  bool afterBlock_ = false;
  bool afterOpen_ = false;         // the last line opened a block
  bool afterDeclaration_ = false;  // the last line is a statement ended by ";"
  bool wroteLine_ = false;
};

bool removesSpaceAfter(char c) { return c == ':' || c == ';' || c == '{' || c == '}'; }
bool removesSpaceBefore(char c) { return c == '{' || c == '}'; }

// Whether the compact text ends with the colon of a custom property ("--x:") and `next` ends its
// empty value: the space between stays, as engines before 2023 refuse "--x:;".
bool endsEmptyCustomProperty(std::string_view compact, char next) {
  if (next != ';' && next != '}') return false;
  if (!compact.ends_with(':')) return false;
  std::size_t start = compact.find_last_of("{;}", compact.size() - 1);
  start = start == std::string_view::npos ? 0 : start + 1;
  std::string_view name = compact.substr(start, compact.size() - 1 - start);
  if (name.starts_with(' ')) name.remove_prefix(1);
  return name.starts_with("--") && name.find(':') == std::string_view::npos;
}

}  // namespace

Expected<> formatCss(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 CSS");
  CssLayout measure(text, true);
  measure.run();
  if (measure.size() > kMaxFormattedBytes) return failure(std::string(kFormattedTooLarge));
  out.write(CssLayout(text, false).run());
  return {};
}

Expected<> minifyCss(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 CSS");
  const auto scan = [](std::string_view code, std::size_t at) {
    const CssOpaqueSpan opaque = scanCssOpaque(code, at);
    if (opaque.kind == CssOpaque::kNone) return CodePiece{};
    return CodePiece{opaque.length, opaque.kind == CssOpaque::kComment, true};
  };
  const auto keepsSpace = [](const std::string& compact, std::string_view code, std::size_t at,
                             const CodePiece& piece) {
    if (!piece.whole && endsEmptyCustomProperty(compact, code[at])) return true;
    return !removesSpaceAfter(compact.back()) && !(!piece.whole && removesSpaceBefore(code[at]));
  };
  out.write(collapseSpaces(text, scan, keepsSpace));
  return {};
}

}  // namespace quillbarn
