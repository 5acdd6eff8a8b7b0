// Reads arbitrary bytes as a network, an address to check and a split prefix (three lines). An
// accepted network's CIDR line reads back as the same network, with the same lines; nothing may
// crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/testers/subnet/subnet.h"

namespace {

// The next line of `text`, taken off its front.
std::string_view takeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view cidr = takeLine(text);
  const std::string_view address = takeLine(text);
  const std::string_view split = takeLine(text);
  const Expected<std::vector<Row>> lines = calculateSubnet(cidr, address, split);
  if (!lines) return 0;
  const Expected<std::vector<Row>> again =
      calculateSubnet(lines->at(1).value, address, split);
  if (!again || again->size() != lines->size()) std::abort();
  for (std::size_t i = 0; i < lines->size(); ++i) {
    if ((*again)[i].value != (*lines)[i].value) std::abort();
  }
  return 0;
}
