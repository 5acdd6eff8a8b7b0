#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/rows.h"

namespace quillbarn {

// Detection reads no further than this, so that its answer stays quick whatever was copied.
inline constexpr std::size_t kDetectedBytes = std::size_t{1} << 20;

// "What is on my clipboard?": every tool that can take `text`, best first, each as a row whose
// label is the tool's name in the catalogue and whose value says why ("JSON 文档（3 个键）").
// The tools that take any text close the list; blank text and bytes that are no text (not
// WTF-8, or holding NUL) get none. Reads at most the first kDetectedBytes of `text`
// (WTF-8); `nowSeconds` (Unix time) decides whether a token has expired.
std::vector<Row> detectTools(std::string_view text, std::int64_t nowSeconds);

}  // namespace quillbarn
