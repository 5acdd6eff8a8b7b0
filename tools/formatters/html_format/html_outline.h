#pragma once

#include <cstddef>
#include <vector>

#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {

// Where formatted HTML breaks its lines, and how deep each token stands. A line breaks between
// two tags only where white space cannot show (HtmlFlow), inside an element that holds a block
// and no text of its own (nor does any element around it): runs of inline content stay on their
// line as written.
class HtmlOutline {
 public:
  explicit HtmlOutline(const std::vector<MarkupToken>& tokens);

  // Whether a line break goes just before the tag `i`, in place of the white space, if any,
  // between it and the tag before.
  bool breaksBefore(std::size_t i) const { return breaks_[i] && at(gapOwner_[i]).laidOut; }
  // Indentation level of token `i` when it starts a line.
  std::size_t depth(std::size_t i) const { return depth_[i]; }

 private:
  static constexpr std::size_t kTopLevel = static_cast<std::size_t>(-1);

  struct Element {
    std::size_t parent;
    bool head = false;
    bool hasChild = false;  // a tag, comment or other markup
    bool hasBlock = false;  // a block element's tag
    bool hasText = false;   // text other than white space, or raw content
    bool laidOut = false;
  };

  Element& at(std::size_t element) { return element == kTopLevel ? top_ : elements_[element]; }
  const Element& at(std::size_t element) const {
    return element == kTopLevel ? top_ : elements_[element];
  }

  std::vector<Element> elements_;
  Element top_{kTopLevel};
  std::vector<std::size_t> gapOwner_;  // per token: the element the gap before it lies in
  std::vector<bool> breaks_;           // per token: a tag after a tag, with hidden space between
  std::vector<std::size_t> depth_;     // per token
};

}  // namespace quillbarn
