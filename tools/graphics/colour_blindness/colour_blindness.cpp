#include "tools/graphics/colour_blindness/colour_blindness.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text/whitespace.h"
#include "tools/graphics/colour/hex_colour.h"

namespace quillbarn {
namespace {

// Each row gives one output channel as weights of the input's R, G and B; the weights apply to
// the channel values directly, with no conversion to linear light.
using Transform = std::array<std::array<double, 3>, 3>;

struct Deficiency {
  std::string_view type;
  Transform transform;
};

constexpr double kLumaR = 0.299, kLumaG = 0.587, kLumaB = 0.114;  // ITU-R BT.601

// The three rows of achromatopsia are equal, so its output channels are too and the result is a
// grey.
constexpr std::array kDeficiencies = {
    Deficiency{"protanopia", {{{0.567, 0.433, 0}, {0.558, 0.442, 0}, {0, 0, 1}}}},
    Deficiency{"deuteranopia", {{{0.625, 0.375, 0}, {0.7, 0.3, 0}, {0, 0, 1}}}},
    Deficiency{"tritanopia", {{{1, 0, 0}, {0, 0.95, 0.05}, {0, 0.433, 0.567}}}},
    Deficiency{"achromatopsia",
               {{{kLumaR, kLumaG, kLumaB}, {kLumaR, kLumaG, kLumaB}, {kLumaR, kLumaG, kLumaB}}}},
};

// Clamping comes first, so 255 plus the half still floors to 255 and a negative sum gives 0.
int toChannel(double value) {
  return static_cast<int>(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

}  // namespace

Expected<SimulatedColour> simulateColourBlindness(std::string_view colourText,
                                                  std::string_view type) {
  const auto deficiency = std::find_if(kDeficiencies.begin(), kDeficiencies.end(),
                                       [type](const Deficiency& d) { return d.type == type; });
  if (deficiency == kDeficiencies.end()) return failure("未知的色盲类型: " + std::string(type));
  const std::string_view text = trimWhitespace(colourText);
  if (text.empty()) return failure("请输入颜色值");
  const std::optional<ChannelValues> input = readHexColour(text);
  if (!input) return failure("无效的颜色格式");

  SimulatedColour result{};
  for (std::size_t out = 0; out < 3; ++out) {
    const auto& weights = deficiency->transform[out];
    double sum = 0;
    for (std::size_t in = 0; in < 3; ++in) sum += weights[in] * (*input)[in];
    result.simulated[out] = toChannel(sum);
    result.original[out] = std::clamp((*input)[out], 0, 255);
  }
  return result;
}

}  // namespace quillbarn
