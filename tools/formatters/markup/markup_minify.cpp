#include "tools/formatters/markup/markup_minify.h"

#include <optional>
#include <string>

#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {
namespace {

// Writes in chunks of this size, so that a large document is never held twice.
constexpr std::size_t kChunk = std::size_t{1} << 20;

}  // namespace

void minifyMarkup(std::string_view text, bool html, TextSink& out) {
  MarkupScanner scanner(text, html);
  std::string chunk;
  chunk.reserve(kChunk + 4096);
  bool afterMarkup = false;
  std::optional<MarkupToken> token = scanner.next();
  while (token) {
    std::optional<MarkupToken> following = scanner.next();
    const bool betweenTags = afterMarkup && following && following->isMarkup();
    if (!(token->kind == MarkupKind::kText && betweenTags && isMarkupSpace(token->text))) {
      chunk.append(token->text);
      if (chunk.size() >= kChunk) {
        out.write(chunk);
        chunk.clear();
      }
    }
    afterMarkup = token->isMarkup();
    token = std::move(following);
  }
  out.write(chunk);
}

}  // namespace quillbarn
