/*
 * Turns a place in a text, given as line and column or as a byte offset, into the position prefix
 * of a message. Both functions walk the UTF-8 text from its start and count columns in UTF-16
 * units, so a four-byte character takes two. Incoming lines, columns and offsets start at 0, the
 * printed numbers at 1.
 */
#include "tools/converters/json_yaml/yaml_position.h"

namespace quillbarn::json_yaml {
namespace {

// Bytes of the line break starting at `at` (CR LF counts as one break), or 0.
std::size_t lineBreakAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  // Tested first, or the LF of a CR LF would count as a second break.
  if (rest.starts_with("\r\n")) return 2;
  return rest.starts_with('\r') || rest.starts_with('\n') ? 1 : 0;
}

// A stray continuation byte counts as 1, so the walks still advance.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

std::string describe(std::size_t line, std::size_t utf16Column) {
  return "第 " + std::to_string(line + 1) + " 行第 " + std::to_string(utf16Column + 1) + " 列：";
}

}  // namespace

// The column counts whole characters, not bytes. A line past the end of the text is still printed
// as given, with column 1.
std::string positionAtLineColumn(std::string_view text, std::size_t line, std::size_t column) {
  std::size_t at = 0;
  for (std::size_t seen = 0; seen < line && at < text.size();) {
    const std::size_t lineBreak = lineBreakAt(text, at);
    at += lineBreak != 0 ? lineBreak : 1;
    if (lineBreak != 0) ++seen;
  }
  std::size_t utf16Column = 0;
  for (std::size_t character = 0; character < column && at < text.size(); ++character) {
    const std::size_t length = utf8Length(static_cast<unsigned char>(text[at]));
    utf16Column += length == 4 ? 2 : 1;
    at += length;
  }
  return describe(line, utf16Column);
}

// In "😀: x" the x is at offset 6; 2 + 1 + 1 units precede it, so its column is 5.
std::string positionAtOffset(std::string_view text, std::size_t offset) {
  std::size_t line = 0;
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < offset && at < text.size();) {
    const std::size_t lineBreak = lineBreakAt(text, at);
    if (lineBreak == 0) {
      at += utf8Length(static_cast<unsigned char>(text[at]));
      continue;
    }
    at += lineBreak;
    ++line;
    lineStart = at;
  }
  std::size_t utf16Column = 0;
  for (std::size_t at = lineStart; at < offset && at < text.size();) {
    const std::size_t length = utf8Length(static_cast<unsigned char>(text[at]));
    utf16Column += length == 4 ? 2 : 1;
    at += length;
  }
  return describe(line, utf16Column);
}

}  // namespace quillbarn::json_yaml
