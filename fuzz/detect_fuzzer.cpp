// Detects what arbitrary text is, as the clipboard suggestions do with whatever was copied. Every
// suggestion names a tool and gives a reason, each tool once, and nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "tools/detect/detect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::vector<Row> rows =
      detectTools(std::string_view(reinterpret_cast<const char*>(data), size), 1704067200);
  std::set<std::string> tools;
  for (const Row& row : rows) {
    if (row.label.empty() || row.value.empty() || !tools.insert(row.label).second) std::abort();
  }
  return 0;
}
