// Reads arbitrary bytes as a colour. An accepted colour with channels in 0 to 255 reads back from
// its HEX row with the same rows; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/converters/color/color.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Expected<Rgb> color = colorOf(text);
  if (!color) return 0;
  const auto inRange = [](std::int64_t channel) { return channel >= 0 && channel <= 255; };
  if (!inRange(color->r) || !inRange(color->g) || !inRange(color->b)) return 0;
  const std::vector<Row> rows = colorRows(*color);
  const Expected<std::vector<Row>> back = convertColor(rows.at(0).value);
  if (!back || back->size() != rows.size()) std::abort();
  for (std::size_t i = 0; i < back->size(); ++i) {
    if ((*back)[i].value != rows[i].value) std::abort();
  }
  return 0;
}
