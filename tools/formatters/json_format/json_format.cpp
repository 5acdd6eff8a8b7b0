#include "tools/formatters/json_format/json_format.h"

#include <cstdint>

#include "core/json/json.h"
#include "core/json/typed_json.h"
#include "tools/formatters/formatted_size.h"

namespace quillbarn {
namespace {

Expected<> rewrite(std::string_view input, json::Layout layout, TextSink& out) {
  const Expected<json::Document> document = json::parseTyped(input);
  if (!document) return failure(document.error());
  const std::size_t size = document->root().source().size();
  // Indentation grows with depth: 20 KB of nested brackets would indent to gigabytes.
  // The bound spares a walk over the document when it is plainly small enough.
  if (layout == json::Layout::kPretty &&
      size + json::prettyWhitespaceBound(*document) > kMaxFormattedBytes &&
      size + json::prettyWhitespaceBytes(document->root()) > kMaxFormattedBytes) {
    return failure(std::string(kFormattedTooLarge));
  }
  json::write(document->root(), layout, out);
  return {};
}

}  // namespace

Expected<> formatJson(std::string_view input, TextSink& out) {
  return rewrite(input, json::Layout::kPretty, out);
}

Expected<> minifyJson(std::string_view input, TextSink& out) {
  return rewrite(input, json::Layout::kCompact, out);
}

}  // namespace quillbarn
