#pragma once

#include <string>
#include <string_view>

namespace quillbarn {

// The laid-out form of SQL text (trimmed, not empty): each statement on its own lines with one
// blank line between statements; upper-case clause keywords start lines, long lists take one
// item per line and sub-queries are indented. Only white space between tokens changes, and
// comments stay on the line they stood on. A statement without an upper-case keyword keeps
// its own layout.
std::string layOutSql(std::string_view text);

}  // namespace quillbarn
