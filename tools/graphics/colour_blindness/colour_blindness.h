#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "core/command.h"

namespace quillbarn {

using Channels = std::array<int, 3>;  // channels 0 to 255

struct SimulatedColour {
  Channels original;   // the input, each channel clamped to 0 to 255
  Channels simulated;  // as a viewer with the deficiency sees it
};

// Maps the colour typed as hexadecimal text through the transform of `type` (protanopia,
// deuteranopia, tritanopia or achromatopsia); the message the view shows on failure.
std::variant<SimulatedColour, std::string> simulateColourBlindness(std::string_view colourText,
                                                                   std::string_view type);

// {colour, type} -> {original: [r, g, b], simulated: [r, g, b]}
CommandResult colourBlindnessSimulateCommand(const CommandArgs& args);

}  // namespace quillbarn
