#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// "第 L 行第 C 列：" for a place in a YAML text, counted as the user sees it: lines broken where
// YAML 1.2 breaks them (LF, CR, CR LF), columns in UTF-16 code units.

// A place given as the parser gives it: zero-based line and zero-based column in characters.
std::string positionAtLineColumn(std::string_view text, std::size_t line, std::size_t column);

// A place given as a byte offset into the text.
std::string positionAtOffset(std::string_view text, std::size_t offset);

}  // namespace quillbarn::json_yaml
