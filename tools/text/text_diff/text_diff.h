#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillbarn {

enum class RowKind : std::uint8_t { kSame, kRemoved, kAdded };

struct DiffRow {
  RowKind kind;
  std::string_view line;  // points into the compared texts
};

struct LineDiff {
  std::vector<DiffRow> rows;
  std::size_t added = 0;
  std::size_t removed = 0;
};

// The texts split at every line feed: a text without one is one line, the empty text is one
// empty line, and a final line feed leaves a final empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// Compares two texts line by line, aligning them on a longest common subsequence of lines
// (Myers' algorithm): unchanged rows, and for each change its removed rows followed by its added
// rows. Time grows with the total length times the number of differing lines, memory with the
// length. Between two matches more than a few thousand lines apart the alignment settles for a
// common subsequence that may be shorter, as GNU diff does, to bound the time. `a` and `b` must
// outlive the result.
LineDiff diffLines(std::string_view a, std::string_view b);

}  // namespace quillbarn
