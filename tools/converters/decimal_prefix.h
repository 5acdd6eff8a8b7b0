#pragma once

#include <optional>
#include <string_view>

namespace quillbarn {

// The decimal number at the start of `text`, read as the nearest double: the longest prefix made
// of an optional sign, digits with an optional point and fraction (or a point and digits), and
// an optional exponent ("12abc" is 12, "1e" is 1). Its text in `prefix`. nullopt when the text
// starts with no number, or with one too large for a double; a number too small becomes zero.
std::optional<double> readDecimalPrefix(std::string_view text, std::string_view* prefix = nullptr);

}  // namespace quillbarn
