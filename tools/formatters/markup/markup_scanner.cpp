/*
 * Cuts markup into tokens that are views into the caller's text, so the text must outlive them;
 * joined in order, they give it back unchanged. next() hands tokens out of a small buffer and
 * calls scan() when that runs dry. scan() looks for the next "<", lets tagAt() decide what begins
 * there, and readies the text before it, the tag and any raw content after it. Between calls at_
 * says where the search goes on, and textStart_ where text not yet readied begins.
 */
#include "tools/formatters/markup/markup_scanner.h"

#include <algorithm>

namespace quillbarn {
namespace {

constexpr std::string_view kSpace = " \t\n\f\r";
// HTML does parse tags inside pre and listing; they are here so that their content comes out as
// one raw token and its white space is left alone.
constexpr std::string_view kRawElements[] = {"script",  "style",    "textarea", "pre",
                                             "listing", "title",    "xmp",      "iframe",
                                             "noembed", "noframes", "noscript"};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isRawElement(std::string_view name) {
  return std::any_of(std::begin(kRawElements), std::end(kRawElements),
                     [name](std::string_view raw) { return sameName(name, raw); });
}

// A comment, section, declaration or instruction ending at `end` (npos: the end of the text).
MarkupToken other(std::string_view rest, std::size_t end, std::size_t closeLength) {
  const std::size_t length = end == std::string_view::npos ? rest.size() : end + closeLength;
  return {MarkupKind::kOther, rest.substr(0, length), {}};
}

std::string_view nameAt(std::string_view rest, std::size_t from) {
  const std::size_t end = rest.find_first_of(" \t\n\f\r/>", from);
  return rest.substr(from, end - from);
}

// The ">" of "<!…>", past quoted text and a bracketed internal subset.
std::size_t declarationEnd(std::string_view rest) {
  char quote = 0;
  int brackets = 0;
  for (std::size_t i = 2; i < rest.size(); ++i) {
    const char c = rest[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      // Held at zero, or a stray "]" would make the count negative and the closing ">" would no
      // longer be seen at level 0.
      brackets = std::max(0, brackets - 1);
    } else if (c == '>' && brackets == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// The ">" of a start tag: a quote opens a value only right after "=" and white space.
std::size_t startTagEnd(std::string_view rest) {
  bool afterEquals = false;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '>') return i;
    // In <a b="1>0"> the quote follows "=", so the search jumps to its partner and the inner ">"
    // is passed over. In <a b=c"> the "c" has cleared the flag, and the quote is an ordinary
    // character.
    if (afterEquals && (c == '"' || c == '\'')) {
      const std::size_t close = rest.find(c, i + 1);
      if (close == std::string_view::npos) return close;
      i = close;
      afterEquals = false;
    } else if (c == '=') {
      afterEquals = true;
    } else if (kSpace.find(c) == std::string_view::npos) {
      afterEquals = false;
    }
  }
  return std::string_view::npos;
}

// The tag at the start of `rest` (which starts with "<"); nullopt when the "<" begins none, a
// token with empty text when a start or end tag runs past the end of the text.
std::optional<MarkupToken> tagAt(std::string_view rest, bool html) {
  const char next = rest.size() > 1 ? rest[1] : '\0';
  // Comments and CDATA sections come before the general "<!" case: declarationEnd() would take the
  // apostrophe in <!-- it's --> for an opening quote and run past the end of the comment.
  if (rest.starts_with("<!--")) return other(rest, rest.find("-->", 4), 3);
  if (rest.starts_with("<![CDATA[")) return other(rest, rest.find("]]>", 9), 3);
  if (next == '?') return html ? other(rest, rest.find('>'), 1) : other(rest, rest.find("?>"), 2);
  if (next == '!') return other(rest, declarationEnd(rest), 1);
  if (next == '/' && rest.size() > 2 && isAsciiLetter(rest[2])) {
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return MarkupToken{MarkupKind::kCloseTag, {}, {}};
    return MarkupToken{MarkupKind::kCloseTag, rest.substr(0, end + 1), nameAt(rest, 2)};
  }
  if (!isAsciiLetter(next)) return std::nullopt;
  const std::size_t end = startTagEnd(rest);
  if (end == std::string_view::npos) return MarkupToken{MarkupKind::kOpenTag, {}, {}};
  const std::string_view tag = rest.substr(0, end + 1);
  const bool empty = tag.size() >= 3 && tag[tag.size() - 2] == '/';
  return MarkupToken{empty ? MarkupKind::kEmptyTag : MarkupKind::kOpenTag, tag, nameAt(rest, 1)};
}

}  // namespace

MarkupScanner::MarkupScanner(std::string_view text, bool html) : text_(text), html_(html) {}

std::optional<MarkupToken> MarkupScanner::next() {
  if (readyBegin_ == readyEnd_) scan();
  if (readyBegin_ == readyEnd_) return std::nullopt;
  return ready_[readyBegin_++];
}

void MarkupScanner::scan() {
  readyBegin_ = readyEnd_ = 0;
  while (!done_ && readyEnd_ == 0) {
    at_ = text_.find('<', at_);
    const std::optional<MarkupToken> tag =
        at_ == std::string_view::npos ? std::nullopt : tagAt(text_.substr(at_), html_);
    // No tag left, or one cut off by the end of the text (as a browser drops it): the rest is
    // text.
    if (at_ == std::string_view::npos || (tag && tag->text.empty())) {
      addText(textStart_, text_.size());
      done_ = true;
      return;
    }
    // A "<" that begins no tag is stepped over with textStart_ left where it was, so it stays
    // inside the text around it: "a < b<i>" fails at 2, finds the tag at 5 and gives "a < b" as
    // one token.
    if (!tag) {
      ++at_;
      continue;
    }
    // Text, tag and raw content are added in source order, at most one of each, which is what the
    // three places of ready_ hold.
    addText(textStart_, at_);
    ready_[readyEnd_++] = *tag;
    at_ += tag->text.size();
    if (html_ && tag->kind == MarkupKind::kOpenTag && isRawElement(tag->name)) {
      // The search resumes at the closing tag, not after it, so the next scan() reads that as a
      // tag of its own.
      at_ = rawText(at_, tag->name);
    }
    textStart_ = at_;
  }
}

void MarkupScanner::addText(std::size_t from, std::size_t to) {
  if (to > from) ready_[readyEnd_++] = {MarkupKind::kText, text_.substr(from, to - from), {}};
}

std::size_t MarkupScanner::rawText(std::size_t from, std::string_view name) {
  std::size_t at = from;
  while ((at = text_.find("</", at)) != std::string_view::npos) {
    const std::size_t after = at + 2 + name.size();
    // The name must end here too: </scripts> does not close a script, while </SCRIPT > does.
    // Without a closing tag the raw content runs to the end of the text.
    if (sameName(text_.substr(at + 2, name.size()), name) &&
        (after >= text_.size() || kSpace.find(text_[after]) != std::string_view::npos ||
         text_[after] == '/' || text_[after] == '>')) {
      break;
    }
    at += 2;
  }
  const std::size_t end = at == std::string_view::npos ? text_.size() : at;
  if (end > from) ready_[readyEnd_++] = {MarkupKind::kRawText, text_.substr(from, end - from), {}};
  return end;
}

std::vector<MarkupToken> scanMarkup(std::string_view text, bool html) {
  std::vector<MarkupToken> tokens;
  MarkupScanner scanner(text, html);
  while (const std::optional<MarkupToken> token = scanner.next()) tokens.push_back(*token);
  return tokens;
}

bool isMarkupSpace(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
  });
}

bool sameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal is given no end for `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace quillbarn
