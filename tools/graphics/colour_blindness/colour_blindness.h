#pragma once

#include <array>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

using Channels = std::array<int, 3>;  // channels 0 to 255

struct SimulatedColour {
  Channels original;   // the input, each channel clamped to 0 to 255
  Channels simulated;  // as a viewer with the deficiency sees it
};

// Maps the colour typed as hexadecimal text through the transform of `type` (protanopia,
// deuteranopia, tritanopia or achromatopsia); the message the view shows on failure.
Expected<SimulatedColour> simulateColourBlindness(std::string_view colourText,
                                                  std::string_view type);

}  // namespace quillbarn
