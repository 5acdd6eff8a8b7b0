#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quillbarn {

// `text` in double quotes on one line, bytes outside printable ASCII as \xNN: test cases print
// with it, so CTest lists each case by its input.
inline std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace quillbarn
