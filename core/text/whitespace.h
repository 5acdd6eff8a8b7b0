#pragma once

#include <cstddef>
#include <string_view>

namespace quillbarn {

// Removes white space from both ends of UTF-8 text. White space is U+0009 to U+000D, U+0020,
// U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF.
std::string_view trimWhitespace(std::string_view text);

// Length in bytes of the white-space character that starts at byte `at` of `text`, or 0.
std::size_t whitespaceAt(std::string_view text, std::size_t at);

}  // namespace quillbarn
