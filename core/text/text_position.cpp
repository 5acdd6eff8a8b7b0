#include "core/text/text_position.h"

#include <algorithm>

namespace quillbarn {
namespace {

// UTF-16 code units taken by the UTF-8 text (a four-byte sequence is a surrogate pair).
std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

std::string describePosition(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t line =
      static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const std::size_t column = utf16Length(before.substr(lineStart)) + 1;
  return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

}  // namespace quillbarn
