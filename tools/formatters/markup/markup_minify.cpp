#include "tools/formatters/markup/markup_minify.h"

#include <vector>

#include "core/text/whitespace.h"
#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {
namespace {

std::string minify(std::string_view text, bool html) {
  const std::vector<MarkupToken> tokens = scanMarkup(text, html);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    const bool betweenTags =
        i > 0 && i + 1 < tokens.size() && tokens[i - 1].isMarkup() && tokens[i + 1].isMarkup();
    if (token.kind == MarkupKind::kText && betweenTags && isMarkupSpace(token.text)) continue;
    out.append(token.text);
  }
  return out;
}

}  // namespace

std::optional<std::string> minifyXml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return "请输入 XML";
  out.write(minify(text, false));
  return std::nullopt;
}

std::optional<std::string> minifyHtml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return "请输入 HTML";
  out.write(minify(text, true));
  return std::nullopt;
}

}  // namespace quillbarn
