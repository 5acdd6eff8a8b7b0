/*
 * Works out the nesting of scanned HTML in one walk over the tokens with a stack of open elements.
 * The walk records for each token its depth and the element around the gap before it, and notes
 * which elements hold text or children. A second pass over the elements then decides which may be
 * laid out, so the answers are ready once the constructor ends.
 */
#include "tools/formatters/html_format/html_outline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillbarn {
namespace {

// These have no end tag, so they must not stay on the stack, where they would swallow what follows
// as children.
constexpr std::array<std::string_view, 16> kVoidElements = {
    "area", "base", "br",    "col",    "embed", "hr",  "img",    "input",
    "link", "meta", "param", "source", "track", "wbr", "keygen", "command"};

// Elements whose start tag ends an open element named in the second list.
struct ImpliedEnd {
  std::string_view opened;
  // Slots a rule does not fill are empty names, which endsImplicitly has to skip.
  std::array<std::string_view, 3> ends;
};
constexpr std::array<ImpliedEnd, 20> kImpliedEnds = {{
    {"li", {"li"}},       {"dt", {"dt", "dd"}},  {"dd", {"dt", "dd"}},   {"tr", {"tr", "td", "th"}},
    {"td", {"td", "th"}}, {"th", {"td", "th"}},  {"option", {"option"}}, {"p", {"p"}},
    {"div", {"p"}},       {"ul", {"p"}},         {"ol", {"p"}},          {"dl", {"p"}},
    {"table", {"p"}},     {"h1", {"p"}},         {"h2", {"p"}},          {"h3", {"p"}},
    {"section", {"p"}},   {"blockquote", {"p"}}, {"form", {"p"}},        {"pre", {"p"}},
}};

bool isVoid(std::string_view name) {
  return std::any_of(kVoidElements.begin(), kVoidElements.end(),
                     [name](std::string_view entry) { return sameName(name, entry); });
}

// Only the first rule for the opening tag is consulted, so each tag needs all its ends in one
// entry.
bool endsImplicitly(std::string_view open, std::string_view opening) {
  for (const ImpliedEnd& rule : kImpliedEnds) {
    if (!sameName(opening, rule.opened)) continue;
    return std::any_of(rule.ends.begin(), rule.ends.end(), [open](std::string_view end) {
      return !end.empty() && sameName(open, end);
    });
  }
  return false;
}

}  // namespace

HtmlOutline::HtmlOutline(const std::vector<MarkupToken>& tokens)
    : gapOwner_(tokens.size()), depth_(tokens.size()) {
  struct Open {
    std::size_t element;
    std::string_view name;
  };
  std::vector<Open> open;
  const auto current = [&open] { return open.empty() ? kTopLevel : open.back().element; };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    // Recorded before the token changes the stack, so the gap before an end tag still belongs to
    // the element being closed.
    gapOwner_[i] = current();
    switch (token.kind) {
      case MarkupKind::kText:
        if (!isMarkupSpace(token.text)) at(current()).hasText = true;
        break;
      case MarkupKind::kRawText:
        at(current()).hasText = true;
        break;
      case MarkupKind::kCloseTag: {
        const auto match = std::find_if(open.rbegin(), open.rend(), [&token](const Open& entry) {
          return sameName(entry.name, token.name);
        });
        // std::next(match).base() is the forward position of the matched entry itself. Erasing
        // from there also closes elements left open inside it: with div and p open, </div> removes
        // both.
        if (match != open.rend()) open.erase(std::next(match).base(), open.end());
        break;
      }
      case MarkupKind::kOpenTag:
        while (!open.empty() && endsImplicitly(open.back().name, token.name)) open.pop_back();
        [[fallthrough]];
      case MarkupKind::kEmptyTag:
      case MarkupKind::kOther:
        // Noted after the implied ends, so the child counts for its real parent.
        at(current()).hasChild = true;
        break;
    }
    // Taken after an end tag has popped its element but before a start tag pushes its own, so both
    // line up: <ul><li></li></ul> gets depths 0, 1, 1, 0.
    depth_[i] = open.size();
    if (token.kind == MarkupKind::kOpenTag && !isVoid(token.name)) {
      elements_.push_back({current()});
      open.push_back({elements_.size() - 1, token.name});
    }
  }
  // Parents come before their children: text anywhere freezes the layout of its subtree.
  top_.frozen = top_.hasText;
  top_.laidOut = !top_.frozen;
  for (Element& element : elements_) {
    element.frozen = element.hasText || at(element.parent).frozen;
    // An element without children is not laid out, which keeps "<td></td>" on one line.
    element.laidOut = !element.frozen && element.hasChild;
  }
}

bool HtmlOutline::laysOutGapBefore(std::size_t i) const { return at(gapOwner_[i]).laidOut; }

}  // namespace quillbarn
