#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbarn {

// "第 L 行第 C 列" for byte `offset` of `text` (clamped to its end), as the page counts: lines
// from 1, split at line feeds; columns from 1 in UTF-16 code units.
std::string describePosition(std::string_view text, std::size_t offset);

}  // namespace quillbarn
