#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

struct ColourNotations {
  std::string hex;  // "#rrggbb", lower case
  std::string rgb;  // "rgb(R, G, B)"
};

// The notations of a colour as a colour field holds it, "#rrggbb"; the message the view shows
// for anything else.
Expected<ColourNotations> analyseColour(std::string_view fieldValue);

}  // namespace quillbarn
