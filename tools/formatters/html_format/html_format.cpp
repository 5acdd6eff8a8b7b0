#include "tools/formatters/html_format/html_format.h"

#include <cstdint>
#include <vector>

#include "core/text/whitespace.h"
#include "tools/formatters/formatted_size.h"
#include "tools/formatters/html_format/html_outline.h"
#include "tools/formatters/markup/markup_minify.h"
#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {
namespace {

// Hands the formatted text to `text(piece)` and `lineBreak(depth)` in order.
template <typename Text, typename LineBreak>
void layOut(const std::vector<MarkupToken>& tokens, const HtmlOutline& outline, Text&& text,
            LineBreak&& lineBreak) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    if (token.isMarkup()) {
      if (outline.breaksBefore(i)) lineBreak(outline.depth(i));
    } else if (token.kind == MarkupKind::kText && i + 1 < tokens.size() &&
               outline.breaksBefore(i + 1)) {
      continue;  // white space between two tags gives way to the line break
    }
    text(token.text);
  }
}

}  // namespace

Expected<> formatHtml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 HTML");
  const std::vector<MarkupToken> tokens = scanMarkup(text, true);
  const HtmlOutline outline(tokens);
  std::uint64_t size = 0;
  layOut(
      tokens, outline, [&size](std::string_view piece) { size += piece.size(); },
      [&size](std::size_t depth) { size += 1 + 2 * std::uint64_t{depth}; });
  if (size > kMaxFormattedBytes) return failure(std::string(kFormattedTooLarge));
  std::string formatted;
  formatted.reserve(size);
  layOut(
      tokens, outline, [&formatted](std::string_view piece) { formatted.append(piece); },
      [&formatted](std::size_t depth) {
        formatted.push_back('\n');
        formatted.append(2 * depth, ' ');
      });
  out.write(formatted);
  return {};
}

Expected<> minifyHtml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 HTML");
  minifyMarkup(text, true, out);
  return {};
}

}  // namespace quillbarn
