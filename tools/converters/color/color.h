#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/converters/conversion.h"

namespace quillbarn {

// Channels as read: normally 0 to 255, but neither notation enforces that.
struct Rgb {
  std::int64_t r;
  std::int64_t g;
  std::int64_t b;
};

// Reads "#rrggbb", "#rgb" or text starting with "rgb" that holds "rgb(r,g,b)" (digits, commas,
// white space only after the commas). Each hex pair reads as a hex integer prefix: white space,
// an optional sign, hex digits, the rest of the pair ignored. nullopt when the notation is none
// of these or a channel cannot be read (or exceeds 64 bits).
std::optional<Rgb> readColor(std::string_view text);

// "HEX:", "RGB:" and "HSL:" rows of a colour.
std::vector<Row> colorRows(const Rgb& color);

// The colour as CSS for the swatch (out-of-range channels are clamped by CSS itself).
std::string cssColor(const Rgb& color);

// The rows of the colour in `text`, or "请输入颜色值" / "无法识别的颜色格式". On success the
// colour read is also stored in `color` when given.
Conversion convertColor(std::string_view text, Rgb* color = nullptr);

}  // namespace quillbarn
