#include "tools/formatters/json_format/json_format.h"

#include "core/json/json.h"
#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

std::optional<std::string> rewrite(std::string_view input, json::Layout layout, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return "请输入 JSON";
  const json::ParseResult parsed = json::parse(text);
  if (!parsed.ok()) {
    // Positions count from the start of what the user typed, not of the trimmed text.
    const std::size_t base = static_cast<std::size_t>(text.data() - input.data());
    return "无效的 JSON 格式: " + parsed.error->describe(input, base);
  }
  json::write(parsed.document.root(), layout, out);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> formatJson(std::string_view input, TextSink& out) {
  return rewrite(input, json::Layout::kPretty, out);
}

std::optional<std::string> minifyJson(std::string_view input, TextSink& out) {
  return rewrite(input, json::Layout::kCompact, out);
}

}  // namespace quillbarn
