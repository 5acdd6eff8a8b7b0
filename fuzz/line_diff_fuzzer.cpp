// Compares two texts cut from arbitrary bytes (at the first NUL byte, or in the middle). The rows
// must rebuild both texts in order and list each change's removed rows before its added rows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/text/text_diff/text_diff.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = bytes.find('\0') == std::string_view::npos ? size / 2 : bytes.find('\0');
  const std::string_view a = bytes.substr(0, cut);
  const std::string_view b = bytes.substr(std::min(size, cut + 1));
  const quillbarn::LineDiff diff = quillbarn::diffLines(a, b);
  std::vector<std::string_view> rebuiltA, rebuiltB;
  for (std::size_t i = 0; i < diff.rows.size(); ++i) {
    const quillbarn::DiffRow& row = diff.rows[i];
    if (row.kind != quillbarn::RowKind::kAdded) rebuiltA.push_back(row.line);
    if (row.kind != quillbarn::RowKind::kRemoved) rebuiltB.push_back(row.line);
    if (i > 0 && diff.rows[i - 1].kind == quillbarn::RowKind::kAdded &&
        row.kind == quillbarn::RowKind::kRemoved) {
      std::abort();
    }
  }
  if (rebuiltA != quillbarn::splitLines(a) || rebuiltB != quillbarn::splitLines(b)) std::abort();
  return 0;
}
