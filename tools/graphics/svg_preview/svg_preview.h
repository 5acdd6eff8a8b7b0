#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// The SVG text the preview turns into a picture: the input without white space at its ends,
// checked to be well-formed XML whose root element is `svg`. A root `svg` in no namespace, as
// HTML pages write it, is put in the SVG namespace, without which no picture is drawn. Returns
// the tool's message otherwise: "请输入 SVG 代码", or "无效的 SVG: " with the parser's position
// or the root found.
Expected<std::string> svgForPreview(std::string_view input);

}  // namespace quillbarn
