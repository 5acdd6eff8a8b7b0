#include "tools/converters/json_yaml/block_scalar.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quillbarn::json_yaml {
namespace {

enum class Chomping { kStrip, kClip, kKeep };

struct Header {
  bool folded;
  Chomping chomping;
};

struct Line {
  bool empty;
  std::string_view text;  // after the indentation
};

bool isWhite(char c) { return c == ' ' || c == '\t'; }
bool isBreak(char c) { return c == '\n' || c == '\r'; }

// The header ("|", ">-", "|+ # note", ...) on the line that ends just before `begin`.
std::optional<Header> findHeader(std::string_view text, std::size_t begin) {
  if (begin == 0 || begin > text.size() || !isBreak(text[begin - 1])) return std::nullopt;
  std::size_t lineEnd = begin - 1;
  if (text[lineEnd] == '\n' && lineEnd > 0 && text[lineEnd - 1] == '\r') --lineEnd;
  std::size_t lineStart = lineEnd;
  while (lineStart > 0 && !isBreak(text[lineStart - 1])) --lineStart;
  const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
  // The first "|" or ">" after white space (or at the start) that only indicators and then
  // white space or the end of the line follow; a comment after it may hold anything.
  for (std::size_t at = 0; at < line.size(); ++at) {
    if ((line[at] != '|' && line[at] != '>') || (at > 0 && !isWhite(line[at - 1]))) continue;
    Chomping chomping = Chomping::kClip;
    bool indented = false;
    std::size_t next = at + 1;
    for (; next < line.size() && next <= at + 2; ++next) {
      const char c = line[next];
      if (c == '+' || c == '-') {
        chomping = c == '+' ? Chomping::kKeep : Chomping::kStrip;
      } else if (c >= '1' && c <= '9') {
        indented = true;
      } else {
        break;
      }
    }
    if (next < line.size() && !isWhite(line[next])) continue;
    if (indented) return std::nullopt;
    return Header{line[at] == '>', chomping};
  }
  return std::nullopt;
}

// The lines of the content, each without the content's indentation.
std::vector<Line> splitLines(std::string_view content) {
  std::vector<std::string_view> raw;
  for (std::size_t at = 0; at < content.size();) {
    std::size_t end = at;
    while (end < content.size() && !isBreak(content[end])) ++end;
    raw.push_back(content.substr(at, end - at));
    if (end < content.size() && content[end] == '\r' && end + 1 < content.size() &&
        content[end + 1] == '\n') {
      ++end;
    }
    at = end + 1;
  }
  // The indentation of the first line that is not white space; if there is none, that of the
  // longest line.
  std::size_t indent = 0;
  for (const std::string_view line : raw) {
    const std::size_t spaces = line.find_first_not_of(' ');
    if (spaces != std::string_view::npos) {
      indent = spaces;
      break;
    }
    indent = std::max(indent, line.size());
  }
  std::vector<Line> lines;
  lines.reserve(raw.size());
  for (const std::string_view line : raw) {
    const std::size_t spaces = std::min(line.find_first_not_of(' '), line.size());
    if (spaces == line.size() && spaces <= indent) {
      lines.push_back(Line{true, {}});
    } else {
      lines.push_back(Line{false, line.substr(std::min(indent, line.size()))});
    }
  }
  return lines;
}

bool isSpaced(const Line& line) { return !line.text.empty() && isWhite(line.text.front()); }

}  // namespace

bool readBlockScalar(std::string_view text, std::size_t begin, std::size_t end, std::string& out) {
  const std::optional<Header> header = findHeader(text, begin);
  if (!header || end < begin || end > text.size()) return false;
  std::string_view content = text.substr(begin, end - begin);
  // The parser may end the content inside the indentation of the less indented line that
  // follows it (a comment, say): that indentation starts no line of the scalar.
  if (end < text.size() && !isBreak(text[end])) {
    std::size_t lineStart = content.size();
    while (lineStart > 0 && !isBreak(content[lineStart - 1])) --lineStart;
    content = content.substr(0, lineStart);
  }
  const std::vector<Line> lines = splitLines(content);
  out.clear();
  std::size_t emptyLines = 0;
  const Line* previous = nullptr;
  for (const Line& line : lines) {
    if (line.empty) {
      ++emptyLines;
      continue;
    }
    if (previous == nullptr) {
      out.append(emptyLines, '\n');
    } else if (header->folded && !isSpaced(*previous) && !isSpaced(line)) {
      // Folding: one break between lines of text is a space; further breaks stay.
      if (emptyLines == 0) {
        out += ' ';
      } else {
        out.append(emptyLines, '\n');
      }
    } else {
      out.append(1 + emptyLines, '\n');
    }
    out += line.text;
    emptyLines = 0;
    previous = &line;
  }
  switch (header->chomping) {
    case Chomping::kStrip:
      break;
    case Chomping::kClip:
      if (previous != nullptr) out += '\n';
      break;
    case Chomping::kKeep:
      out.append((previous != nullptr ? 1 : 0) + emptyLines, '\n');
      break;
  }
  return true;
}

}  // namespace quillbarn::json_yaml
