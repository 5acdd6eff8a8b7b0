#include "tools/graphics/svg_preview/svg_preview.h"

#include "core/text/whitespace.h"

namespace quillbarn {

std::variant<std::string_view, std::string> svgForPreview(std::string_view input) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return std::string("请输入 SVG 代码");
  return text;
}

CommandResult svgPreviewCommand(const CommandArgs& args) {
  const std::string input = args.string("text");
  const auto outcome = svgForPreview(input);
  if (const auto* message = std::get_if<std::string>(&outcome)) return failure(*message);
  return textReply(std::get<std::string_view>(outcome));
}

}  // namespace quillbarn
