/*
 * Follows HTML tokens on a stack of open elements and judges from it whether white space between
 * two tags can show. A caller asks its questions about the next token first and then hands that
 * token to read(), which is the one step that changes the state. Tag names are judged through a
 * single table of trait bits. Formatting elements left hanging by a foreign end tag are counted,
 * and hidden space is denied until that count is back at zero. A tag the browser would treat in a
 * way not modelled here sets a flag that stays set, so doubt ends in leaving white space alone.
 */
#include "tools/formatters/markup/html_flow.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace quillbarn {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [name](std::string_view entry) { return sameName(name, entry); });
}

// What HTML says of an element, by name: one lookup per tag instead of a search per question.
enum Trait : unsigned {
  kBlock = 1u << 0,
  kVoid = 1u << 1,
  kFormatting = 1u << 2,
  kHeadContent = 1u << 3,  // a start tag that leaves head open, or stands before it
  kTablePart = 1u << 4,
  kEndsFormatting = 1u << 5,   // its end clears the formatting elements opened inside it for good
  kClosesParagraph = 1u << 6,  // its start tag ends an open p, looking past the elements inside
  kBoundsParagraphSearch = 1u << 7,  // a search for the p to close never looks past it
};

// The table is built on the first call and keyed by lower-case names; a name it does not hold has
// no traits, so unknown elements count as inline.
unsigned traitsOf(std::string_view name) {
  static const std::unordered_map<std::string, unsigned> table = [] {
    std::unordered_map<std::string, unsigned> traits;
    // The bits are or-ed in, so a name in several lists collects them: hr ends up with kBlock,
    // kVoid and kClosesParagraph, 1 + 2 + 64 = 67.
    const auto add = [&traits](unsigned trait, std::initializer_list<std::string_view> names) {
      for (std::string_view entry : names) traits[std::string(entry)] |= trait;
    };
    add(kBlock, {"address", "article", "aside",    "base",     "blockquote", "body",   "caption",
                 "center",  "col",     "colgroup", "dd",       "details",    "dialog", "dir",
                 "div",     "dl",      "dt",       "fieldset", "figcaption", "figure", "footer",
                 "form",    "h1",      "h2",       "h3",       "h4",         "h5",     "h6",
                 "head",    "header",  "hgroup",   "hr",       "html",       "legend", "li",
                 "link",    "listing", "main",     "menu",     "meta",       "nav",    "ol",
                 "p",       "pre",     "search",   "section",  "summary",    "table",  "tbody",
                 "td",      "tfoot",   "th",       "thead",    "title",      "tr",     "ul",
                 "xmp"});
    add(kVoid, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                "source", "track", "wbr", "keygen", "command"});
    add(kFormatting, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike",
                      "strong", "tt", "u"});
    add(kHeadContent, {"html", "head", "title", "meta", "link", "base", "script", "style",
                       "noscript", "template", "basefont", "bgsound"});
    add(kTablePart, {"caption", "col", "colgroup", "tbody", "td", "tfoot", "th", "thead", "tr"});
    add(kEndsFormatting, {"td", "th", "caption", "applet", "object", "marquee", "template"});
    add(kClosesParagraph,
        {"address", "article", "aside",    "blockquote", "center", "details",  "dialog", "dir",
         "div",     "dl",      "fieldset", "figcaption", "figure", "footer",   "form",   "header",
         "hgroup",  "hr",      "main",     "menu",       "nav",    "ol",       "p",      "search",
         "section", "summary", "ul",       "h1",         "h2",     "h3",       "h4",     "h5",
         "h6",      "pre",     "listing",  "table",      "xmp",    "plaintext"});
    add(kBoundsParagraphSearch, {"html", "table", "td", "th", "caption", "button", "object",
                                 "applet", "marquee", "template"});
    return traits;
  }();
  // The longest key has 10 letters, so a longer name than this cannot match and is not worth
  // copying. Raise the bound if a longer name is ever added, or it will never be found.
  constexpr std::size_t kLongest = 16;
  if (name.size() > kLongest) return 0;
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const auto found = table.find(lower);
  return found == table.end() ? 0 : found->second;
}

bool isVoid(std::string_view name) { return traitsOf(name) & kVoid; }
bool isFormatting(std::string_view name) { return traitsOf(name) & kFormatting; }
bool isHeadContent(std::string_view name) { return traitsOf(name) & kHeadContent; }
bool isTablePart(std::string_view name) { return traitsOf(name) & kTablePart; }
bool endsFormatting(std::string_view name) { return traitsOf(name) & kEndsFormatting; }
bool closesParagraph(std::string_view name) { return traitsOf(name) & kClosesParagraph; }
bool boundsParagraphSearch(std::string_view name) {
  return traitsOf(name) & kBoundsParagraphSearch;
}

// The list item a start tag of `opening` ends, if it ends one.
std::string_view endedItem(std::string_view opening) {
  if (sameName(opening, "li")) return "li";
  // "dd" stands for both dt and dd here, since either one ends the other; isItem() undoes the
  // shorthand.
  if (sameName(opening, "dt") || sameName(opening, "dd")) return "dd";
  return {};
}

bool isItem(std::string_view name, std::string_view item) {
  return item == "li" ? sameName(name, "li") : sameName(name, "dt") || sameName(name, "dd");
}

// Elements ended by the start tag of `opening` when they are the innermost open element.
bool endsAtTop(std::string_view open, std::string_view opening) {
  // read() asks this again after each pop, so a tr that follows an open cell ends the td first and
  // then the row, and stops at the table.
  if (sameName(opening, "tr")) return isOneOf(open, {"tr", "td", "th"});
  if (sameName(opening, "td") || sameName(opening, "th")) return isOneOf(open, {"td", "th"});
  if (sameName(opening, "option")) return sameName(open, "option");
  if (isOneOf(opening, {"h1", "h2", "h3", "h4", "h5", "h6"})) {
    return isOneOf(open, {"h1", "h2", "h3", "h4", "h5", "h6"});
  }
  return false;
}

}  // namespace

bool HtmlFlow::isBlock(std::string_view name) { return traitsOf(name) & kBlock; }

bool HtmlFlow::isOpen(std::string_view name) const {
  return std::any_of(open_.begin(), open_.end(),
                     [name](const Open& entry) { return sameName(entry.name, name); });
}

bool HtmlFlow::moves(const MarkupToken& token) const {
  const std::string_view name = token.name;
  if (token.kind == MarkupKind::kCloseTag) {
    // The end of a formatting element with other elements open inside it rebuilds the tree.
    if (isFormatting(name) && isOpen(name)) return !sameName(open_.back().name, name);
    // A browser makes an element out of a stray end tag of p or br instead of dropping it.
    return (sameName(name, "p") || sameName(name, "br")) && !isOpen(name);
  }
  if (token.kind != MarkupKind::kOpenTag && token.kind != MarkupKind::kEmptyTag) return false;
  // Inside SVG or MathML these HTML tags throw the browser back out to HTML; the table and select
  // rules below do not apply there.
  if (inForeign()) {
    return isBlock(name) || isFormatting(name) ||
           isOneOf(name, {"br", "img", "span", "sub", "sup", "var", "ruby", "embed"});
  }
  if (isTablePart(name) && !isOpen("table")) return true;
  // Directly inside a table or row, other content is moved out in front of the table.
  if (!open_.empty() && isOneOf(open_.back().name, {"table", "tbody", "thead", "tfoot", "tr"}) &&
      !isTablePart(name) && !isOneOf(name, {"script", "style", "template", "form", "input"})) {
    return true;
  }
  if (isOpen("select") && !isOneOf(name, {"option", "optgroup"})) return true;
  if (isOneOf(name, {"a", "nobr", "button", "form"}) && isOpen(name)) return true;
  // Between the end of head and the start of body, the browser puts such a tag back into head.
  return headSeen_ && !inBody_ && !isOpen("head") && isHeadContent(name);
}

bool HtmlFlow::opens(const MarkupToken& token) const {
  if (token.kind == MarkupKind::kOpenTag) return !isVoid(token.name);
  if (token.kind != MarkupKind::kEmptyTag) return false;
  // "/>" closes a foreign element; on an HTML element other than a void one it is ignored.
  return !inForeign() && !isVoid(token.name) && !sameName(token.name, "svg") &&
         !sameName(token.name, "math");
}

// An end tag is a boundary only while its element is still open, so this has to be asked before
// the stack changes.
bool HtmlFlow::isBoundary(const MarkupToken& token) const {
  if (inForeign() || !isBlock(token.name) || ignores(token)) return false;
  if (token.kind == MarkupKind::kOpenTag || token.kind == MarkupKind::kEmptyTag) return true;
  return token.kind == MarkupKind::kCloseTag &&
         std::any_of(open_.begin(), open_.end(),
                     [&token](const Open& entry) { return sameName(entry.name, token.name); });
}

bool HtmlFlow::transparent(const MarkupToken& next) const {
  if (next.kind != MarkupKind::kCloseTag) return ignores(next);
  return sameName(next.name, "body") || sameName(next.name, "html") ||
         std::none_of(open_.begin(), open_.end(),
                      [&next](const Open& entry) { return sameName(entry.name, next.name); });
}

// False is the cautious answer. In a div, the gap in "</p> <b>" is hidden because a block has just
// ended, the one in "</b> <i>" shows, and the one in "</i> <p>" is hidden because a block begins.
bool HtmlFlow::spaceHiddenBefore(const MarkupToken& next) const {
  if (dangling_ > 0 || lost_ || moves(next)) return false;
  if (!open_.empty()) {
    const Open& owner = open_.back();
    if (owner.foreign || !owner.block) return false;
    if (sameName(owner.name, "head")) return true;
  }
  return afterBoundary_ || isBoundary(next);
}

// Needs a valid index. In "<div><b>x</div>" the div is closed at 0 and the b at 1 raises dangling_
// to 1; in "<td><b>x</td>" the cell's end clears the b for good and the count stays.
void HtmlFlow::close(std::size_t from) {
  const bool clears = endsFormatting(open_[from].name);
  for (std::size_t i = from + 1; i < open_.size(); ++i) {
    if (!clears && !open_[i].foreign && isFormatting(open_[i].name)) ++dangling_;
  }
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(from), open_.end());
}

bool HtmlFlow::ignores(const MarkupToken& token) const {
  if (token.kind != MarkupKind::kOpenTag && token.kind != MarkupKind::kEmptyTag) return false;
  // elements_ never goes down, so a later html tag is ignored even after the first element has
  // closed.
  if (sameName(token.name, "html")) return elements_ > 0 || inBody_;
  if (sameName(token.name, "head")) return headSeen_ || inBody_;
  return sameName(token.name, "body") && inBody_;
}

void HtmlFlow::startBody() {
  const std::size_t head =
      std::find_if(open_.begin(), open_.end(),
                   [](const Open& entry) { return sameName(entry.name, "head"); }) -
      open_.begin();
  // With no head open the index equals the size and only the flag is set.
  if (head < open_.size()) close(head);
  inBody_ = true;
}

std::size_t HtmlFlow::read(const MarkupToken& token) {
  if (!token.isMarkup()) {
    // White space alone keeps afterBoundary_, and raw text is left out because a script or style
    // may stand in head without starting the body.
    if (token.kind == MarkupKind::kText && !isMarkupSpace(token.text)) {
      afterBoundary_ = false;
      if (!inBody_) startBody();
    }
    return current();
  }
  if (ignores(token)) {
    afterBoundary_ = false;
    return current();
  }
  // Both questions come before the flags below change: with inBody_ already set, the first body
  // tag would look like a repeated one, and with headSeen_ set, the first head tag would count as
  // moved.
  afterBoundary_ = isBoundary(token);
  if (moves(token)) lost_ = true;
  if (token.kind == MarkupKind::kOpenTag || token.kind == MarkupKind::kEmptyTag) {
    if (sameName(token.name, "head")) headSeen_ = true;
    if (sameName(token.name, "body") || (!inBody_ && !inForeign() && !isHeadContent(token.name))) {
      startBody();
    }
  }
  // Gives open_.size() when nothing is found. The match is tested before the stop, so an li is
  // found although it is itself a block that would end the search.
  const auto innermost = [this](auto matches, auto stops) -> std::size_t {
    for (std::size_t i = open_.size(); i-- > 0;) {
      if (matches(open_[i])) return i;
      if (open_[i].foreign || stops(open_[i])) break;
    }
    return open_.size();
  };
  if (token.kind == MarkupKind::kCloseTag) {
    const std::size_t match =
        innermost([&token](const Open& entry) { return sameName(entry.name, token.name); },
                  [](const Open&) { return false; });
    if (match == open_.size()) {
      // This end tag belongs to a formatting element that went with its parent, as the last one in
      // "<div><b>x</div></b>"; it brings dangling_ back to 0, and breaks are possible again.
      if (dangling_ > 0 && isFormatting(token.name)) --dangling_;
      return current();
    }
    // Taken first, because close() erases the entry.
    const std::size_t ended = open_[match].element;
    close(match);
    return ended;
  }
  if (token.kind != MarkupKind::kOpenTag && token.kind != MarkupKind::kEmptyTag) return current();
  if (!inForeign()) {
    // In "<p><b>x<p>" the first p is closed and its b left dangling; in "<p><button><div>" the
    // button stops the search and the p stays open.
    if (closesParagraph(token.name)) {
      const std::size_t p =
          innermost([](const Open& entry) { return sameName(entry.name, "p"); },
                    [](const Open& entry) { return boundsParagraphSearch(entry.name); });
      if (p < open_.size()) close(p);
    }
    if (const std::string_view item = endedItem(token.name); !item.empty()) {
      const std::size_t found =
          innermost([item](const Open& entry) { return isItem(entry.name, item); },
                    [](const Open& entry) {
                      // A nested list stops the search, so the li in "<li>a<ul><li>" leaves the
                      // outer one open, while "<li><p>a<li>" looks past the p and closes both.
                      return isBlock(entry.name) && !isOneOf(entry.name, {"address", "div", "p"});
                    });
      if (found < open_.size()) close(found);
    }
    while (!open_.empty() && endsAtTop(open_.back().name, token.name)) open_.pop_back();
  }
  // Read after the implied ends and before the push, so a second li gets the list as its parent,
  // not the first li.
  const std::size_t parent = current();
  if (!opens(token)) return parent;
  // Foreignness is inherited, so everything opened inside svg or math carries it until that
  // element closes.
  const bool foreign = inForeign() || sameName(token.name, "svg") || sameName(token.name, "math");
  // Numbers are not reused after an element closes. The entry keeps only a view of the name, so
  // the token's characters must outlive it.
  open_.push_back({elements_++, token.name, isBlock(token.name), foreign});
  return parent;
}

}  // namespace quillbarn
