#include "tools/graphics/svg_preview/svg_preview.h"

#include "core/text/whitespace.h"

namespace quillbarn {

Expected<std::string_view> svgForPreview(std::string_view input) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入 SVG 代码");
  return text;
}

}  // namespace quillbarn
