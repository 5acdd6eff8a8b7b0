#pragma once

#include <cstddef>
#include <string_view>

namespace quillbarn {

// The parts of SQL text whose inside the formatters never touch.
enum class SqlOpaque {
  kNone,
  kLiteral,       // '…' string, or an identifier quoted with "…", `…` or […]
  kBlockComment,  // /* … */
  kOpenComment,   // /* never closed: the rest of the text
  kLineComment,   // -- up to, not including, the end of its line
};

struct SqlOpaqueSpan {
  SqlOpaque kind = SqlOpaque::kNone;
  std::size_t length = 0;
};

// The opaque part that starts at byte `at` of `text`, or kind kNone. A doubled closing quote
// stands for the quote itself; a literal or comment that is never closed runs to the end.
SqlOpaqueSpan scanSqlOpaque(std::string_view text, std::size_t at);

}  // namespace quillbarn
