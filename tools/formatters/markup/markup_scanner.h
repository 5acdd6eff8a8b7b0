#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quillbarn {

enum class MarkupKind {
  kText,
  kRawText,   // the content of script, style, textarea, pre and the like, in HTML
  kOpenTag,   // <name …>
  kEmptyTag,  // <name …/>
  kCloseTag,  // </name …>
  kOther,     // comment, CDATA section, declaration or processing instruction
};

struct MarkupToken {
  MarkupKind kind = MarkupKind::kText;
  std::string_view text;  // exactly as written
  std::string_view name;  // of a tag, as written

  bool isMarkup() const { return kind != MarkupKind::kText && kind != MarkupKind::kRawText; }
};

// Splits HTML (`html`) or XML text into tags and the text between them, never failing: a "<"
// that begins no complete tag is text, quoted attribute values may hold ">", and in HTML the
// content of script, style, textarea, pre and the other elements whose content HTML reads as
// text (title, xmp, iframe, noscript, …) is one raw text up to its closing tag. Adjacent
// text is one token.
class MarkupScanner {
 public:
  MarkupScanner(std::string_view text, bool html);

  // The next token, or nullopt after the last.
  std::optional<MarkupToken> next();

 private:
  void scan();  // readies the next tag with the text before it and raw content after it
  void addText(std::size_t from, std::size_t to);
  std::size_t rawText(std::size_t from, std::string_view name);  // returns where it ends

  std::string_view text_;
  bool html_;
  std::size_t at_ = 0;
  std::size_t textStart_ = 0;
  bool done_ = false;
  std::array<MarkupToken, 3> ready_{};
  std::size_t readyBegin_ = 0;
  std::size_t readyEnd_ = 0;
};

// Every token of `text`.
std::vector<MarkupToken> scanMarkup(std::string_view text, bool html);

// Text of nothing but HTML/XML white space (space, tab, line feed, form feed, carriage return).
bool isMarkupSpace(std::string_view text);

// Whether two names are the same, ignoring ASCII case.
bool sameName(std::string_view a, std::string_view b);

}  // namespace quillbarn
