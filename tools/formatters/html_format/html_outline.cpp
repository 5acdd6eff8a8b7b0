#include "tools/formatters/html_format/html_outline.h"

#include <algorithm>

#include "tools/formatters/markup/html_flow.h"

namespace quillbarn {

HtmlOutline::HtmlOutline(const std::vector<MarkupToken>& tokens)
    : gapOwner_(tokens.size()), breaks_(tokens.size()), depth_(tokens.size()) {
  static_assert(kTopLevel == HtmlFlow::kTopLevel);
  HtmlFlow flow;
  // The text between two tags is one text to the browser across tags that leave the tree as it
  // is; none of its white space may change if any of it is more than white space.
  bool afterMarkup = false;  // since the last tag that is no such tag, only white space
  std::size_t runStart = 0;  // the first token after that tag
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    if (token.isMarkup()) {
      breaks_[i] = afterMarkup && flow.spaceHiddenBefore(token);
      if (!flow.transparent(token)) {
        afterMarkup = true;
        runStart = i + 1;
      }
    } else if (token.kind == MarkupKind::kRawText || !isMarkupSpace(token.text)) {
      at(flow.current()).hasText = true;
      afterMarkup = false;
      std::fill(breaks_.begin() + static_cast<std::ptrdiff_t>(runStart),
                breaks_.begin() + static_cast<std::ptrdiff_t>(i), false);
      runStart = i + 1;
    }
    const bool opens = flow.opens(token);
    gapOwner_[i] = flow.read(token);
    depth_[i] = opens ? flow.depth() - 1 : flow.depth();
    if (token.isMarkup() && token.kind != MarkupKind::kCloseTag) {
      Element& owner = at(gapOwner_[i]);
      owner.hasChild = true;
      if (HtmlFlow::isBlock(token.name)) owner.hasBlock = true;
    }
    if (opens) elements_.push_back({gapOwner_[i], sameName(token.name, "head")});
  }
  // Parents come before their children: text anywhere keeps its subtree as written.
  std::vector<bool> frozen(elements_.size());
  top_.laidOut = !top_.hasText && top_.hasBlock;
  for (std::size_t e = 0; e < elements_.size(); ++e) {
    Element& element = elements_[e];
    const bool parentFrozen = element.parent == kTopLevel ? top_.hasText : frozen[element.parent];
    frozen[e] = element.hasText || parentFrozen;
    element.laidOut = !frozen[e] && (element.hasBlock || (element.head && element.hasChild));
  }
}

}  // namespace quillbarn
