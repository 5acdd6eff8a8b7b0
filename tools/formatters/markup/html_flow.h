#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {

// The open elements of HTML, read token by token, as far as white space between tags needs them:
// white space that touches the edge of a block (a block element's tag, or the start or end of the
// block it lies in) cannot show, and all white space in head is hidden; elsewhere it shows as a
// space. End tags that HTML lets the author leave out are supplied, an end tag that matches no
// open element is ignored, and "/>" closes only void and foreign (SVG, MathML) elements, as a
// browser reads them.
class HtmlFlow {
 public:
  // Moves past `token`. Returns the element it stands in (see current()): for a start tag, the
  // one it opens in, past the elements it ends; for an end tag, the one it ends, also where it
  // ends elements inside it whose end tags were left out.
  std::size_t read(const MarkupToken& token);

  // Whether white space standing after the tokens read so far, just before the markup `next`,
  // cannot show.
  bool spaceHiddenBefore(const MarkupToken& next) const;

  // Whether the markup `next` leaves the tree as it is (an end tag that matches no open element,
  // a second body start tag, the end tag of body or html), so that the text on both sides of it
  // is one text.
  bool transparent(const MarkupToken& next) const;

  // Whether the tree so far is the one this model follows (see moves()).
  bool follows() const { return !lost_; }

  // How many elements are open.
  std::size_t depth() const { return open_.size(); }
  // Identifies the innermost open element (kTopLevel outside all), counting elements in the
  // order their start tags were read.
  static constexpr std::size_t kTopLevel = static_cast<std::size_t>(-1);
  std::size_t current() const { return open_.empty() ? kTopLevel : open_.back().element; }
  // Whether the start tag `token` opens an element that blocks lay out, and whether it opens an
  // element at all.
  static bool isBlock(std::string_view name);
  bool opens(const MarkupToken& token) const;

 private:
  struct Open {
    std::size_t element;
    std::string_view name;
    bool block;
    bool foreign;  // SVG or MathML, or inside one
  };

  bool isBoundary(const MarkupToken& token) const;
  bool isOpen(std::string_view name) const;
  // Whether the browser reads `token` in a way this model does not follow (a table part outside a
  // table, content a table moves out of itself, tags in select, a second a or form, HTML that
  // ends foreign content, …): from there on no white space counts as hidden.
  bool moves(const MarkupToken& token) const;
  // A second html, head or body start tag, which only adds attributes to the element.
  bool ignores(const MarkupToken& token) const;
  // Text, or a tag that cannot stand in head, ends head and starts the body.
  void startBody();
  bool inForeign() const { return !open_.empty() && open_.back().foreign; }
  void close(std::size_t from);  // closes open_[from] and everything inside it

  std::vector<Open> open_;
  std::size_t elements_ = 0;
  // Formatting elements (b, i, a, …) closed by something other than their own end tag: the
  // browser opens them again at the next text, white space included, so no white space may be
  // added or removed until they end.
  std::size_t dangling_ = 0;
  bool afterBoundary_ = false;
  bool lost_ = false;  // see moves()
  bool headSeen_ = false;
  bool inBody_ = false;
};

}  // namespace quillbarn
