#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbarn::json_yaml {

// "第 L 行第 C 列：" for a place in a YAML text, counted as the user sees it: lines broken where
// YAML breaks them (LF, CR, CR LF, U+0085, U+2028, U+2029), columns in UTF-16 code units.

// A place given as libyaml gives it: zero-based line and zero-based column in characters.
std::string positionAtLineColumn(std::string_view text, std::size_t line, std::size_t column);

// A place given as a byte offset into the text.
std::string positionAtOffset(std::string_view text, std::size_t offset);

}  // namespace quillbarn::json_yaml
