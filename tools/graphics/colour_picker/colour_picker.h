#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/command.h"

namespace quillbarn {

struct ColourNotations {
  std::string hex;  // "#rrggbb", lower case
  std::string rgb;  // "rgb(R, G, B)"
};

// The notations of a colour as a colour field holds it, "#rrggbb"; the message the view shows
// for anything else.
std::variant<ColourNotations, std::string> analyseColour(std::string_view fieldValue);

// {colour} -> {hex, rgb}
CommandResult colourPickerAnalyseCommand(const CommandArgs& args);

}  // namespace quillbarn
