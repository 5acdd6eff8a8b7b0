#pragma once

#include "core/command.h"

namespace quillbarn {

// {colour, type} -> {original: [r, g, b], simulated: [r, g, b]}
CommandResult colourBlindnessSimulateCommand(const CommandArgs& args);

}  // namespace quillbarn
