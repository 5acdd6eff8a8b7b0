#pragma once

#include <cstddef>
#include <string_view>

namespace quillbarn {

enum class CssOpaque {
  kNone,
  kString,       // "…" or '…', backslash escapes included
  kUrl,          // url(…) without quotes
  kComment,      // /* … */
  kOpenComment,  // /* never closed: the rest of the text
};

struct CssOpaqueSpan {
  CssOpaque kind = CssOpaque::kNone;
  std::size_t length = 0;
};

// The part of CSS text at byte `at` whose inside the formatters never touch, or kind kNone.
// One that is never closed runs to the end of the text.
CssOpaqueSpan scanCssOpaque(std::string_view text, std::size_t at);

}  // namespace quillbarn
