#pragma once

#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// The SVG text the preview turns into a picture: the input without white space at its ends;
// the message the view shows when nothing is left.
Expected<std::string_view> svgForPreview(std::string_view input);

}  // namespace quillbarn
