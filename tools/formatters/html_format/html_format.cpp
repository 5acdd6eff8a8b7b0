#include "tools/formatters/html_format/html_format.h"

#include <vector>

#include "core/text/whitespace.h"
#include "tools/formatters/html_format/html_outline.h"
#include "tools/formatters/markup/markup_scanner.h"

namespace quillbarn {

std::optional<std::string> formatHtml(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return "请输入 HTML";
  const std::vector<MarkupToken> tokens = scanMarkup(text, true);
  const HtmlOutline outline(tokens);
  std::string formatted;
  formatted.reserve(text.size() + text.size() / 4);
  bool afterMarkup = false;  // the last token written was markup
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    const bool laidOut = outline.laysOutGapBefore(i);
    if (!token.isMarkup()) {
      // White space between two tags gives way to the line break before the next tag.
      const bool nextIsMarkup = i + 1 < tokens.size() && tokens[i + 1].isMarkup();
      if (laidOut && afterMarkup && nextIsMarkup && token.kind == MarkupKind::kText &&
          isMarkupSpace(token.text)) {
        continue;
      }
      formatted.append(token.text);
      afterMarkup = false;
      continue;
    }
    if (laidOut && afterMarkup) {
      formatted.push_back('\n');
      formatted.append(2 * outline.depth(i), ' ');
    }
    formatted.append(token.text);
    afterMarkup = true;
  }
  out.write(formatted);
  return std::nullopt;
}

}  // namespace quillbarn
