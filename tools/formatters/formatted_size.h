#pragma once

#include <cstdint>
#include <string_view>

namespace quillbarn {

// Indentation grows with nesting depth, so a short text nested deeply enough would indent to
// gigabytes. Formatters measure their result first and refuse one larger than this.
inline constexpr std::uint64_t kMaxFormattedBytes = std::uint64_t{1} << 30;
inline constexpr std::string_view kFormattedTooLarge = "格式化结果过大（超过 1 GiB）";

}  // namespace quillbarn
