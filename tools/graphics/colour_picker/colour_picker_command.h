#pragma once

#include "core/command.h"

namespace quillbarn {

// {colour} -> {hex, rgb}
CommandResult colourPickerAnalyseCommand(const CommandArgs& args);

}  // namespace quillbarn
