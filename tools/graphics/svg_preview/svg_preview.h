#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/command.h"

namespace quillbarn {

// The SVG text the preview turns into a picture: the input without white space at its ends;
// the message the view shows when nothing is left.
std::variant<std::string_view, std::string> svgForPreview(std::string_view input);

// {text} -> the text to show as a picture, as a JSON string
CommandResult svgPreviewCommand(const CommandArgs& args);

}  // namespace quillbarn
