#include "tools/formatters/json_format/json_format.h"

#include <cstdint>

#include "core/json/json.h"
#include "core/text/whitespace.h"
#include "tools/formatters/formatted_size.h"

namespace quillbarn {
namespace {

Expected<> rewrite(std::string_view input, json::Layout layout, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 JSON");
  const json::ParseResult parsed = json::parse(text);
  if (!parsed.ok()) {
    // Positions count from the start of what the user typed, not of the trimmed text.
    const std::size_t base = static_cast<std::size_t>(text.data() - input.data());
    return failure("无效的 JSON 格式: " + parsed.error->describe(input, base));
  }
  // Indentation grows with depth: 20 KB of nested brackets would indent to gigabytes.
  // The bound spares a walk over the document when it is plainly small enough.
  if (layout == json::Layout::kPretty &&
      text.size() + json::prettyWhitespaceBound(parsed.document) > kMaxFormattedBytes &&
      text.size() + json::prettyWhitespaceBytes(parsed.document.root()) > kMaxFormattedBytes) {
    return failure(std::string(kFormattedTooLarge));
  }
  json::write(parsed.document.root(), layout, out);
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
