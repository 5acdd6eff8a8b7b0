#include "tools/text/markdown/markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "core/command.h"
#include "tools/text/markdown/render_arena.h"

namespace quillbarn {
namespace {

constexpr int kOptions = CMARK_OPT_DEFAULT;
constexpr std::array<const char*, 4> kExtensions = {"table", "strikethrough", "autolink",
                                                    "tasklist"};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isSchemeCharacter(char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

char lowerCase(char c) { return isLetter(c) ? static_cast<char>(c | 0x20) : c; }

// The scheme of `url` in lower case ("" when it has none), as a browser would read it.
std::string schemeOf(std::string_view url) {
  std::string scheme;
  for (const char c : url) {
    if (c == ':') return scheme;
    if (!isSchemeCharacter(c) || (scheme.empty() && !isLetter(c))) return "";
    scheme.push_back(lowerCase(c));
  }
  return "";
}

// Links without a scheme, and those the system's handler opens, are kept.
bool isKeptLinkScheme(std::string_view scheme) {
  return scheme.empty() || scheme == "http" || scheme == "https" || scheme == "mailto" ||
         scheme == "tel";
}

bool startsWithLowerCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lowerCase(text[i]) != prefix[i]) return false;
  }
  return true;
}

// Nodes the rules add come from the rendering's arena, like the parsed ones.
cmark_node* newNode(cmark_node_type type) {
  return cmark_node_new_with_mem(type, RenderArena::current().memory());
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

// Applies the preview's rules to the parsed document. Nodes are collected first, in document
// order, so that the tree does not change under the walk.
void makeSafe(cmark_node* document) {
  std::vector<cmark_node*> nodes;
  cmark_node* node = nullptr;
  cmark_iter* iter = cmark_iter_new(document);
  cmark_event_type event;
  while ((event = cmark_iter_next(iter)) != CMARK_EVENT_DONE) {
    if (event != CMARK_EVENT_ENTER) continue;
    node = cmark_iter_get_node(iter);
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
    node = *it;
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

// Whether the scheme word that ends just before the colon at `colon` is one that every link
// keeps (or none). Backslashes are skipped: an escaped "-", "+" or "." still counts in the
// address.
bool endsKeptScheme(std::string_view text, std::size_t colon) {
  std::string scheme;
  std::size_t at = colon;
  while (at > 0) {
    const char c = text[at - 1];
    if (!isSchemeCharacter(c) && c != '\\') break;
    if (c != '\\') scheme.insert(scheme.begin(), lowerCase(c));
    --at;
  }
  // A scheme starts with a letter; an address could start at any letter of the word.
  scheme.erase(0, std::min(scheme.size(), scheme.find_first_of("abcdefghijklmnopqrstuvwxyz")));
  return isKeptLinkScheme(scheme);
}

}  // namespace

bool mayNeedRules(std::string_view markdown) {
  // Each marker character is found with memchr, which skips the text between them in wide steps.
  const auto hasMarker = [markdown](char marker, auto&& needsRules) {
    for (const char* at = markdown.data();
         const auto* found = static_cast<const char*>(std::memchr(
             at, marker, static_cast<std::size_t>(markdown.data() + markdown.size() - at)));
         at = found + 1) {
      const auto offset = static_cast<std::size_t>(found - markdown.data());
      const char next = offset + 1 < markdown.size() ? markdown[offset + 1] : '\0';
      if (needsRules(offset, next)) return true;
    }
    return false;
  };
  // A tag, a comment, a declaration or an autolink with a scheme.
  return hasMarker('<',
                   [](std::size_t, char next) {
                     return isLetter(next) || next == '/' || next == '!' || next == '?';
                   }) ||
         // A character reference, which may spell any address.
         hasMarker('&', [](std::size_t, char next) { return isLetter(next) || next == '#'; }) ||
         // An image.
         hasMarker('!', [](std::size_t, char next) { return next == '['; }) ||
         hasMarker(':', [markdown](std::size_t offset, char) {
           return !endsKeptScheme(markdown, offset);
         });
}

LinkTreatment linkTreatment(std::string_view url) {
  return isKeptLinkScheme(schemeOf(url)) ? LinkTreatment::kKept : LinkTreatment::kDropped;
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

Expected<> renderMarkdown(std::string_view markdown, TextSink& out) {
  return renderMarkdown(markdown, out, kMarkdownLimits);
}

Expected<> renderMarkdown(std::string_view markdown, TextSink& out, const MarkdownLimits& limits) {
  if (markdown.size() > limits.maxBytes) {
    return failure("Markdown 文档过大（超过 " + std::to_string(limits.maxBytes >> 20) + " MiB）");
  }
  static std::once_flag registered;
  std::call_once(registered, cmark_gfm_core_extensions_ensure_registered);

  // Parser, tree and HTML all live in the arena and go with it, also when it runs out and jumps
  // back here from inside cmark.
  RenderArena arena(limits.maxMemory);
  if (setjmp(arena.exhausted()) != 0) {
    if (arena.systemRefused()) return failure(std::string(kOutOfMemory));
    return failure("Markdown 文档过于复杂，预览所需内存超过 " +
                   std::to_string(limits.maxMemory >> 20) + " MiB");
  }
  // Text is handed over as it is, as the cmark-gfm command does: a lone surrogate from the window
  // comes back as one (the page shows it as U+FFFD), and so do stray bytes from a file.
  cmark_parser* parser = cmark_parser_new_with_mem(kOptions, arena.memory());
  for (const char* name : kExtensions) {
    cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
  }
  cmark_parser_feed(parser, markdown.data(), markdown.size());
  cmark_node* document = cmark_parser_finish(parser);
  if (mayNeedRules(markdown)) {
    // The rules hold objects of their own while they call cmark.
    arena.setBounded(false);
    makeSafe(document);
    arena.setBounded(true);
  }
  const char* html = cmark_render_html_with_mem(
      document, kOptions, cmark_parser_get_syntax_extensions(parser), arena.memory());
  arena.setBounded(false);
  out.write(html);
  return {};
}

}  // namespace quillbarn
