#pragma once

#include "core/command.h"

namespace quillbarn {

// {text} -> the text to show as a picture, as a JSON string
CommandResult svgPreviewCommand(const CommandArgs& args);

}  // namespace quillbarn
