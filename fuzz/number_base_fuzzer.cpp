// The first byte picks the base (2, 8, 10 or 16), the rest is read as a number in it. Every line
// of an accepted number reads back, in its own base, as the same decimal integer; nothing may
// crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/converters/number_base/number_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  if (size == 0) return 0;
  constexpr int kBases[] = {2, 8, 10, 16};
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Expected<std::vector<Row>> rows = convertNumberBase(text, kBases[data[0] % 4]);
  if (!rows) return 0;
  for (std::size_t line = 0; line < 4; ++line) {
    const Expected<std::vector<Row>> back = convertNumberBase(rows->at(line).value, kBases[line]);
    if (!back || back->at(2).value != rows->at(2).value) std::abort();
  }
  return 0;
}
