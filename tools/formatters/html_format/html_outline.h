#pragma once

#include <cstddef>
#include <vector>

#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {

// The element structure of scanned HTML, as far as layout needs it: which element each gap
// between two tokens lies in, how deep each token stands, and which elements may be laid out.
// End tags that HTML lets the author leave out (of li, p, td and the like) are supplied; an end
// tag that matches no open element is ignored.
class HtmlOutline {
 public:
  explicit HtmlOutline(const std::vector<MarkupToken>& tokens);

  // Whether the gap just before token `i` lies in an element (or at the top level) whose child
  // nodes go on lines of their own.
  bool laysOutGapBefore(std::size_t i) const;
  // Indentation level of token `i` when it starts a line.
  std::size_t depth(std::size_t i) const { return depth_[i]; }

 private:
  static constexpr std::size_t kTopLevel = static_cast<std::size_t>(-1);

  struct Element {
    std::size_t parent;
    bool hasChild = false;  // a tag, comment or other markup
    bool hasText = false;   // text other than white space, or raw content
    bool frozen = false;    // this element or one around it holds text
    bool laidOut = false;
  };

  Element& at(std::size_t element) { return element == kTopLevel ? top_ : elements_[element]; }
  const Element& at(std::size_t element) const {
    return element == kTopLevel ? top_ : elements_[element];
  }

  std::vector<Element> elements_;
  Element top_{kTopLevel};
  std::vector<std::size_t> gapOwner_;  // per token: the element the gap before it lies in
  std::vector<std::size_t> depth_;     // per token
};

}  // namespace quillbarn
