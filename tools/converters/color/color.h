#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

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

// The colour in `text` (trimmed), or "请输入颜色值" / "无法识别的颜色格式".
Expected<Rgb> colorOf(std::string_view text);

// The rows of the colour in `text`, or colorOf's message.
Expected<std::vector<Row>> convertColor(std::string_view text);

}  // namespace quillbarn
