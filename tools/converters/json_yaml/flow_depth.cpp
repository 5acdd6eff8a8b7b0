#include "tools/converters/json_yaml/flow_depth.h"

#include <array>
#include <string>

namespace quillbarn::json_yaml {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }
bool isFlowIndicator(char c) { return c == ',' || c == '[' || c == ']' || c == '{' || c == '}'; }

// Bytes that never begin anything the look cares about: most of a text, passed over in runs.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  plain.fill(true);
  for (const unsigned char c : std::string_view(" \t\r\n#'\"[]{},!&*:-?")) plain[c] = false;
  return plain;
}();

bool isPlainByte(char c) { return kPlainBytes[static_cast<unsigned char>(c)]; }

// The end of the quoted scalar that opens at `at`, or npos when it never closes.
std::size_t quotedEnd(std::string_view text, std::size_t at) {
  const char quote = text[at];
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (quote == '"' && text[i] == '\\') {
      ++i;
    } else if (text[i] == quote) {
      // In single quotes "''" is a quote of the text.
      if (quote == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
        ++i;
        continue;
      }
      return i + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::size_t deepFlowEnd(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool nodeStart = true;   // a node may begin here: a quoted scalar, a collection, a property
  bool afterBlank = true;  // "#" starts a comment
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (isPlainByte(c)) {
      while (at + 1 < text.size() && isPlainByte(text[at + 1])) ++at;
      nodeStart = false;
      afterBlank = false;
      continue;
    }
    if (isBlank(c) || isLineBreak(c)) {
      // In a block, every line may begin a node; in a flow, a line goes on with what was there.
      if (isLineBreak(c) && depth == 0) nodeStart = true;
      afterBlank = true;
      continue;
    }
    if (c == '#' && afterBlank) {
      while (at + 1 < text.size() && !isLineBreak(text[at + 1])) ++at;
      continue;
    }
    afterBlank = false;
    const bool endsIndicator =
        at + 1 == text.size() || isBlank(text[at + 1]) || isLineBreak(text[at + 1]);
    if (nodeStart && (c == '\'' || c == '"')) {
      const std::size_t end = quotedEnd(text, at);
      if (end == std::string_view::npos) return end;
      at = end - 1;
      nodeStart = false;
    } else if (c == '[' || c == '{') {
      // In a block, a bracket inside a plain scalar ("a[1]") is text.
      if (depth == 0 && !nodeStart) continue;
      if (++depth > maxDepth) return at + 1;
      nodeStart = true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
      nodeStart = false;
    } else if (c == ',' && depth > 0) {
      nodeStart = true;
    } else if (nodeStart && (c == '!' || c == '&' || c == '*')) {
      // A tag or an anchor comes before its node; an alias is a node.
      while (at + 1 < text.size() && !isBlank(text[at + 1]) && !isLineBreak(text[at + 1]) &&
             !(depth > 0 && isFlowIndicator(text[at + 1]))) {
        ++at;
      }
      nodeStart = c != '*';
    } else {
      // An indicator of a key, a value or an item opens a node; any other character is text.
      nodeStart = (c == ':' || c == '-' || c == '?') && endsIndicator;
    }
  }
  return std::string_view::npos;
}

}  // namespace quillbarn::json_yaml
