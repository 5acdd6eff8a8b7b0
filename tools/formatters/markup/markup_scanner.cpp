#include "tools/formatters/markup/markup_scanner.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quillbarn {
namespace {

constexpr std::string_view kSpace = " \t\n\f\r";
constexpr std::array<std::string_view, 4> kRawElements = {"script", "style", "textarea", "pre"};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

class Scanner {
 public:
  Scanner(std::string_view text, bool html) : text_(text), html_(html) {}

  std::vector<MarkupToken> run() {
    std::size_t textStart = 0;
    std::size_t at = 0;
    while ((at = text_.find('<', at)) != std::string_view::npos) {
      const std::optional<MarkupToken> tag = tagAt(at);
      if (!tag) {
        ++at;
        continue;
      }
      // A tag cut off by the end of the text, as a browser drops it: the rest is text.
      if (tag->text.empty()) break;
      addText(textStart, at);
      tokens_.push_back(*tag);
      at += tag->text.size();
      if (html_ && tag->kind == MarkupKind::kOpenTag) {
        if (const std::string_view raw = rawElement(tag->name); !raw.empty()) at = rawText(at, raw);
      }
      textStart = at;
    }
    addText(textStart, text_.size());
    return std::move(tokens_);
  }

  void addText(std::size_t from, std::size_t to) {
    if (to > from) tokens_.push_back({MarkupKind::kText, text_.substr(from, to - from), {}});
  }

  // The name of a raw-text element, or nothing.
  static std::string_view rawElement(std::string_view name) {
    for (const std::string_view raw : kRawElements) {
      if (sameName(name, raw)) return raw;
    }
    return {};
  }

  // Adds the raw content that starts at `from` and returns where its closing tag starts.
  std::size_t rawText(std::size_t from, std::string_view name) {
    std::size_t at = from;
    while ((at = text_.find("</", at)) != std::string_view::npos) {
      const std::size_t after = at + 2 + name.size();
      if (sameName(text_.substr(at + 2, name.size()), name) &&
          (after >= text_.size() || kSpace.find(text_[after]) != std::string_view::npos ||
           text_[after] == '/' || text_[after] == '>')) {
        break;
      }
      at += 2;
    }
    const std::size_t end = at == std::string_view::npos ? text_.size() : at;
    if (end > from) tokens_.push_back({MarkupKind::kRawText, text_.substr(from, end - from), {}});
    return end;
  }

  // The tag that starts at `at` (a "<"); nullopt when the "<" begins none, a token with empty
  // text when a start or end tag runs past the end of the text.
  std::optional<MarkupToken> tagAt(std::size_t at) const {
    const std::string_view rest = text_.substr(at);
    const char next = rest.size() > 1 ? rest[1] : '\0';
    if (rest.starts_with("<!--")) return other(rest, rest.find("-->", 4), 3);
    if (rest.starts_with("<![CDATA[")) return other(rest, rest.find("]]>", 9), 3);
    if (next == '?') {
      const std::size_t end = html_ ? rest.find('>') : rest.find("?>");
      return other(rest, end, html_ ? 1 : 2);
    }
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

  // A comment, section, declaration or instruction ending at `end` (npos: the end of the text).
  static MarkupToken other(std::string_view rest, std::size_t end, std::size_t closeLength) {
    const std::size_t length = end == std::string_view::npos ? rest.size() : end + closeLength;
    return {MarkupKind::kOther, rest.substr(0, length), {}};
  }

  static std::string_view nameAt(std::string_view rest, std::size_t from) {
    const std::size_t end = rest.find_first_of(" \t\n\f\r/>", from);
    return rest.substr(from, end - from);
  }

  // The ">" of "<!…>", past quoted text and a bracketed internal subset.
  static std::size_t declarationEnd(std::string_view rest) {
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
        brackets = std::max(0, brackets - 1);
      } else if (c == '>' && brackets == 0) {
        return i;
      }
    }
    return std::string_view::npos;
  }

  // The ">" of a start tag: a quote opens a value only right after "=" and white space.
  static std::size_t startTagEnd(std::string_view rest) {
    bool afterEquals = false;
    for (std::size_t i = 1; i < rest.size(); ++i) {
      const char c = rest[i];
      if (c == '>') return i;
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

  std::string_view text_;
  bool html_;
  std::vector<MarkupToken> tokens_;
};

}  // namespace

std::vector<MarkupToken> scanMarkup(std::string_view text, bool html) {
  return Scanner(text, html).run();
}

bool isMarkupSpace(std::string_view text) {
  return text.find_first_not_of(kSpace) == std::string_view::npos;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace quillbarn
