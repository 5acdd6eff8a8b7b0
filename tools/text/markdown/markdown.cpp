#include "tools/text/markdown/markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "core/text/utf8.h"

namespace quillbarn {
namespace {

constexpr int kOptions = CMARK_OPT_DEFAULT | CMARK_OPT_VALIDATE_UTF8;
constexpr std::array<const char*, 4> kExtensions = {"table", "strikethrough", "autolink",
                                                    "tasklist"};

// The scheme of `url` in lower case ("" when it has none), as a browser would read it.
std::string schemeOf(std::string_view url) {
  std::string scheme;
  for (const char c : url) {
    if (c == ':') return scheme;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!letter && !(other && !scheme.empty())) return "";
    scheme.push_back(static_cast<char>(letter ? c | 0x20 : c));
  }
  return "";
}

bool startsWithLowerCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] | 0x20) : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

struct NodeDeleter {
  void operator()(cmark_node* node) const { cmark_node_free(node); }
};
struct ParserDeleter {
  void operator()(cmark_parser* parser) const { cmark_parser_free(parser); }
};

cmark_node* newNode(cmark_node_type type) {
  cmark_node* node = cmark_node_new(type);
  if (node == nullptr) throw std::bad_alloc();
  return node;
}

cmark_node* textNode(const std::string& text) {
  cmark_node* node = newNode(CMARK_NODE_TEXT);
  cmark_node_set_literal(node, text.c_str());
  return node;
}

// Puts `node`'s children in its place and frees it.
void unwrap(cmark_node* node) {
  while (cmark_node* child = cmark_node_first_child(node)) cmark_node_insert_before(node, child);
  cmark_node_free(node);
}

// Raw HTML as text: an inline piece as a text node, a block as a paragraph whose lines are
// separated by hard line breaks.
void htmlAsText(cmark_node* node) {
  std::string literal = cmark_node_get_literal(node) ? cmark_node_get_literal(node) : "";
  if (cmark_node_get_type(node) == CMARK_NODE_HTML_INLINE) {
    cmark_node_insert_before(node, textNode(literal));
    cmark_node_free(node);
    return;
  }
  while (!literal.empty() && literal.back() == '\n') literal.pop_back();
  cmark_node* paragraph = newNode(CMARK_NODE_PARAGRAPH);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = literal.find('\n', start);
    cmark_node_append_child(paragraph, textNode(literal.substr(start, end - start)));
    if (end == std::string::npos) break;
    cmark_node_append_child(paragraph, newNode(CMARK_NODE_LINEBREAK));
    start = end + 1;
  }
  cmark_node_insert_before(node, paragraph);
  cmark_node_free(node);
}

bool isInsideLink(cmark_node* node) {
  for (cmark_node* parent = cmark_node_parent(node); parent; parent = cmark_node_parent(parent)) {
    if (cmark_node_get_type(parent) == CMARK_NODE_LINK) return true;
  }
  return false;
}

void treatImage(cmark_node* image) {
  const std::string_view url = cmark_node_get_url(image) ? cmark_node_get_url(image) : "";
  switch (imageTreatment(url)) {
    case LinkTreatment::kKept:
      return;
    case LinkTreatment::kDropped:
      unwrap(image);
      return;
    case LinkTreatment::kAsLink: {
      // A link cannot hold another: inside one, the picture's description is enough.
      if (isInsideLink(image)) {
        unwrap(image);
        return;
      }
      cmark_node* link = newNode(CMARK_NODE_LINK);
      cmark_node_set_url(link, std::string(url).c_str());
      if (cmark_node_first_child(image) == nullptr) {
        cmark_node_append_child(link, textNode(std::string(url)));
      }
      while (cmark_node* child = cmark_node_first_child(image)) {
        cmark_node_append_child(link, child);
      }
      cmark_node_insert_before(image, link);
      cmark_node_free(image);
      return;
    }
  }
}

// Applies the preview's rules to the parsed document. Nodes are collected first: the tree must
// not change under its iterator.
void makeSafe(cmark_node* document) {
  std::vector<cmark_node*> nodes;
  cmark_iter* iter = cmark_iter_new(document);
  while (cmark_iter_next(iter) != CMARK_EVENT_DONE) {
    if (cmark_iter_get_event_type(iter) != CMARK_EVENT_ENTER) continue;
    cmark_node* node = cmark_iter_get_node(iter);
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_HTML_BLOCK:
      case CMARK_NODE_HTML_INLINE:
      case CMARK_NODE_LINK:
      case CMARK_NODE_IMAGE:
        nodes.push_back(node);
        break;
      default:
        break;
    }
  }
  cmark_iter_free(iter);
  // Children before parents: a link inside an image is handled before the image moves it.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    cmark_node* node = *it;
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_LINK: {
        const char* url = cmark_node_get_url(node);
        if (linkTreatment(url ? url : "") == LinkTreatment::kDropped) unwrap(node);
        break;
      }
      case CMARK_NODE_IMAGE:
        treatImage(node);
        break;
      default:
        htmlAsText(node);
        break;
    }
  }
}

}  // namespace

LinkTreatment linkTreatment(std::string_view url) {
  const std::string scheme = schemeOf(url);
  const bool kept = scheme.empty() || scheme == "http" || scheme == "https" || scheme == "mailto" ||
                    scheme == "tel";
  return kept ? LinkTreatment::kKept : LinkTreatment::kDropped;
}

LinkTreatment imageTreatment(std::string_view url) {
  const std::string scheme = schemeOf(url);
  if (scheme.empty()) return LinkTreatment::kKept;
  if (scheme == "http" || scheme == "https") return LinkTreatment::kAsLink;
  for (const std::string_view picture :
       {"data:image/png", "data:image/gif", "data:image/jpeg", "data:image/webp"}) {
    if (startsWithLowerCase(url, picture)) return LinkTreatment::kKept;
  }
  return LinkTreatment::kDropped;
}

std::optional<std::string> renderMarkdown(std::string_view markdown, TextSink& out) {
  static std::once_flag registered;
  std::call_once(registered, cmark_gfm_core_extensions_ensure_registered);

  std::unique_ptr<cmark_parser, ParserDeleter> parser(cmark_parser_new(kOptions));
  if (!parser) throw std::bad_alloc();
  for (const char* name : kExtensions) {
    cmark_parser_attach_syntax_extension(parser.get(), cmark_find_syntax_extension(name));
  }
  // A lone surrogate from the window becomes U+FFFD.
  const std::string utf8 = toUtf8(markdown);
  cmark_parser_feed(parser.get(), utf8.data(), utf8.size());
  std::unique_ptr<cmark_node, NodeDeleter> document(cmark_parser_finish(parser.get()));
  if (!document) throw std::bad_alloc();
  makeSafe(document.get());
  char* html =
      cmark_render_html(document.get(), kOptions, cmark_parser_get_syntax_extensions(parser.get()));
  if (html == nullptr) throw std::bad_alloc();
  out.write(html);
  cmark_get_default_mem_allocator()->free(html);
  return std::nullopt;
}

}  // namespace quillbarn
