#include "tools/converters/json_yaml/single_quoted.h"

#include <cstddef>

namespace quillbarn::json_yaml {
namespace {

bool isWhite(char c) { return c == ' ' || c == '\t'; }

// Bytes of the line break (LF, CR or CR LF) at `at`, or 0.
std::size_t breakLength(std::string_view raw, std::size_t at) {
  if (raw[at] == '\n') return 1;
  if (raw[at] != '\r') return 0;
  return at + 1 < raw.size() && raw[at + 1] == '\n' ? 2 : 1;
}

}  // namespace

void readSingleQuoted(std::string_view raw, std::string& out) {
  out.clear();
  // White space is kept back until it is known not to end a line.
  std::size_t whiteFrom = 0;
  std::size_t whiteLength = 0;
  for (std::size_t at = 0; at < raw.size();) {
    const char c = raw[at];
    if (isWhite(c)) {
      if (whiteLength == 0) whiteFrom = at;
      ++whiteLength;
      ++at;
      continue;
    }
    if (const std::size_t length = breakLength(raw, at); length != 0) {
      whiteLength = 0;
      at += length;
      std::size_t emptyLines = 0;
      for (;;) {
        while (at < raw.size() && isWhite(raw[at])) ++at;
        const std::size_t next = at < raw.size() ? breakLength(raw, at) : 0;
        if (next == 0) break;
        ++emptyLines;
        at += next;
      }
      if (emptyLines == 0) {
        out += ' ';
      } else {
        out.append(emptyLines, '\n');
      }
      continue;
    }
    out.append(raw.substr(whiteFrom, whiteLength));
    whiteLength = 0;
    out += c;
    // Between the quotes, a quote only ever comes doubled.
    at += c == '\'' ? 2 : 1;
  }
  out.append(raw.substr(whiteFrom, whiteLength));
}

}  // namespace quillbarn::json_yaml
