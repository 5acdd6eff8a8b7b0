#include "tools/text/text_diff/text_diff.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace quillbarn {
namespace {

constexpr std::ptrdiff_t kCostLimit = 4096;

// Gives every distinct line a number, so that lines compare as integers: one more than the place
// of its first occurrence among the lines of a and then of b, so that no copy of the lines is
// needed to find them again. Open addressing over a power-of-two table at most half full.
class LineNumbering {
 public:
  LineNumbering(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
      : a_(a),
        b_(b),
        slots_(std::bit_ceil(std::max<std::size_t>(2 * (a.size() + b.size()), 16))),
        mask_(slots_.size() - 1) {}

  // The number of the line at `place` (counting a's lines, then b's).
  std::uint32_t numberOf(std::size_t place) {
    const std::string_view line = lineAt(place);
    const std::size_t hash = std::hash<std::string_view>{}(line);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.number == 0) {
        slot = {static_cast<std::uint32_t>(place + 1), tag};
        return slot.number;
      }
      if (slot.tag == tag && lineAt(slot.number - 1) == line) return slot.number;
    }
  }

 private:
  struct Slot {
    std::uint32_t number = 0;  // 0 for a free slot
    std::uint32_t tag = 0;     // high bits of the hash, to skip most string comparisons
  };

  std::string_view lineAt(std::size_t place) const {
    return place < a_.size() ? a_[place] : b_[place - a_.size()];
  }

  const std::vector<std::string_view>& a_;
  const std::vector<std::string_view>& b_;
  std::vector<Slot> slots_;
  std::size_t mask_;
};

// Myers' O(ND) difference algorithm in linear space: the middle of an optimal edit path splits
// the problem in two, each solved the same way. Marks the elements of a and b that a longest
// common subsequence keeps. A search that goes on for kCostLimit rounds (thousands of differing
// lines between two matches) splits where it has got to instead, so that unlike texts with many
// repeated lines cost time in proportion to their length, not to its square.
class Myers {
 public:
  Myers(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
      : a_(a), b_(b), keptA_(a.size()), keptB_(b.size()) {
    const std::size_t diagonals = a.size() + b.size() + 2;
    forward_.resize(diagonals);
    backward_.resize(diagonals);
  }

  void compare(std::ptrdiff_t aBegin, std::ptrdiff_t aEnd, std::ptrdiff_t bBegin,
               std::ptrdiff_t bEnd) {
    while (aBegin < aEnd && bBegin < bEnd && a_[aBegin] == b_[bBegin]) keep(aBegin++, bBegin++);
    while (aBegin < aEnd && bBegin < bEnd && a_[aEnd - 1] == b_[bEnd - 1]) keep(--aEnd, --bEnd);
    if (aBegin == aEnd || bBegin == bEnd) return;
    Point split;
    if (!findSplit(aBegin, aEnd, bBegin, bEnd, split)) return;  // nothing in common
    compare(aBegin, split.x, bBegin, split.y);
    compare(split.x, aEnd, split.y, bEnd);
  }

  const std::vector<bool>& keptA() const { return keptA_; }
  const std::vector<bool>& keptB() const { return keptB_; }

 private:
  struct Point {
    std::ptrdiff_t x, y;
  };

  void keep(std::ptrdiff_t x, std::ptrdiff_t y) {
    keptA_[x] = true;
    keptB_[y] = true;
  }

  // Searches from both ends at once until the paths meet; the meeting point lies on an optimal
  // path. Diagonals whose paths leave the grid are dropped from the search.
  bool findSplit(std::ptrdiff_t aBegin, std::ptrdiff_t aEnd, std::ptrdiff_t bBegin,
                 std::ptrdiff_t bEnd, Point& split) {
    const std::ptrdiff_t n = aEnd - aBegin, m = bEnd - bBegin;
    const std::ptrdiff_t maxD = (n + m + 1) / 2;
    const std::ptrdiff_t offset = maxD;
    const std::ptrdiff_t length = 2 * maxD;
    std::fill_n(forward_.begin(), length, -1);
    std::fill_n(backward_.begin(), length, -1);
    forward_[offset + 1] = 0;
    backward_[offset + 1] = 0;
    const std::ptrdiff_t delta = n - m;
    const bool front = (delta & 1) != 0;  // odd: the forward search detects the meeting
    std::ptrdiff_t k1start = 0, k1end = 0, k2start = 0, k2end = 0;
    const std::uint32_t* a = a_.data() + aBegin;
    const std::uint32_t* b = b_.data() + bBegin;
    for (std::ptrdiff_t d = 0; d < maxD; ++d) {
      for (std::ptrdiff_t k1 = -d + k1start; k1 <= d - k1end; k1 += 2) {
        const std::ptrdiff_t k1offset = offset + k1;
        std::ptrdiff_t x1 = k1 == -d || (k1 != d && forward_[k1offset - 1] < forward_[k1offset + 1])
                                ? forward_[k1offset + 1]
                                : forward_[k1offset - 1] + 1;
        std::ptrdiff_t y1 = x1 - k1;
        while (x1 < n && y1 < m && a[x1] == b[y1]) ++x1, ++y1;
        forward_[k1offset] = x1;
        if (x1 > n) {
          k1end += 2;
        } else if (y1 > m) {
          k1start += 2;
        } else if (front) {
          const std::ptrdiff_t k2offset = offset + delta - k1;
          if (k2offset >= 0 && k2offset < length && backward_[k2offset] != -1 &&
              x1 >= n - backward_[k2offset]) {
            split = {aBegin + x1, bBegin + y1};
            return true;
          }
        }
      }
      for (std::ptrdiff_t k2 = -d + k2start; k2 <= d - k2end; k2 += 2) {
        const std::ptrdiff_t k2offset = offset + k2;
        std::ptrdiff_t x2 =
            k2 == -d || (k2 != d && backward_[k2offset - 1] < backward_[k2offset + 1])
                ? backward_[k2offset + 1]
                : backward_[k2offset - 1] + 1;
        std::ptrdiff_t y2 = x2 - k2;
        while (x2 < n && y2 < m && a[n - x2 - 1] == b[m - y2 - 1]) ++x2, ++y2;
        backward_[k2offset] = x2;
        if (x2 > n) {
          k2end += 2;
        } else if (y2 > m) {
          k2start += 2;
        } else if (!front) {
          const std::ptrdiff_t k1offset = offset + delta - k2;
          if (k1offset >= 0 && k1offset < length && forward_[k1offset] != -1) {
            const std::ptrdiff_t x1 = forward_[k1offset];
            const std::ptrdiff_t y1 = offset + x1 - k1offset;
            if (x1 >= n - x2) {
              split = {aBegin + x1, bBegin + y1};
              return true;
            }
          }
        }
      }
      if (d + 1 >= kCostLimit && furthestReach(n, m, d, {k1start, k1end, k2start, k2end}, split)) {
        split = {aBegin + split.x, bBegin + split.y};
        return true;
      }
    }
    return false;
  }

  struct Ranges {
    std::ptrdiff_t k1start, k1end, k2start, k2end;
  };

  // After `d` rounds without meeting: the point on the grid that either search has taken
  // furthest from its own end. Splitting there keeps every later search as short as this one,
  // at the price of a common subsequence that may not be the longest (as GNU diff does for
  // costly inputs).
  bool furthestReach(std::ptrdiff_t n, std::ptrdiff_t m, std::ptrdiff_t d, Ranges ranges,
                     Point& split) const {
    const std::ptrdiff_t offset = (n + m + 1) / 2;
    std::ptrdiff_t best = 0;
    for (std::ptrdiff_t k = -d + ranges.k1start; k <= d - ranges.k1end; k += 2) {
      const std::ptrdiff_t x = forward_[offset + k], y = x - k;
      if (x <= n && y >= 0 && y <= m && x + y > best) {
        best = x + y;
        split = {x, y};
      }
    }
    for (std::ptrdiff_t k = -d + ranges.k2start; k <= d - ranges.k2end; k += 2) {
      const std::ptrdiff_t x = backward_[offset + k], y = x - k;
      if (x <= n && y >= 0 && y <= m && x + y > best) {
        best = x + y;
        split = {n - x, m - y};
      }
    }
    return best > 0;
  }

  const std::vector<std::uint32_t>& a_;
  const std::vector<std::uint32_t>& b_;
  std::vector<bool> keptA_;
  std::vector<bool> keptB_;
  std::vector<std::ptrdiff_t> forward_;   // furthest x on each diagonal, searching from the start
  std::vector<std::ptrdiff_t> backward_;  // the same from the end, counted backwards
};

struct KeptLines {
  std::vector<bool> a, b;
};

// Which lines of each text a longest common subsequence keeps. Each step's tables are let go
// before the next one's are made, so that the comparison holds little beside the texts.
KeptLines keptLines(const std::vector<std::string_view>& linesA,
                    const std::vector<std::string_view>& linesB) {
  std::vector<std::uint32_t> numbersA, numbersB;
  numbersA.reserve(linesA.size());
  numbersB.reserve(linesB.size());
  {
    LineNumbering numbering(linesA, linesB);
    for (std::size_t i = 0; i < linesA.size(); ++i) numbersA.push_back(numbering.numberOf(i));
    for (std::size_t i = 0; i < linesB.size(); ++i) {
      numbersB.push_back(numbering.numberOf(linesA.size() + i));
    }
  }

  // Lines the texts share at their start and end are kept first, so that the search below
  // cannot align them elsewhere.
  KeptLines kept{std::vector<bool>(linesA.size()), std::vector<bool>(linesB.size())};
  std::size_t head = 0;
  while (head < numbersA.size() && head < numbersB.size() && numbersA[head] == numbersB[head]) {
    kept.a[head] = kept.b[head] = true;
    ++head;
  }
  std::size_t endA = numbersA.size(), endB = numbersB.size();
  while (endA > head && endB > head && numbersA[endA - 1] == numbersB[endB - 1]) {
    kept.a[--endA] = kept.b[--endB] = true;
  }

  // A line that the other text lacks is in no common subsequence: leaving such lines out before
  // the search keeps the result exact and shrinks the search to the lines that could match.
  // Typically a changed line is new, so scattered edits leave two equal sequences.
  std::vector<std::uint32_t> candidatesA, candidatesB;  // numbers of lines that could match
  std::vector<std::uint32_t> indexA, indexB;            // their places in the texts
  {
    const std::size_t numbers = linesA.size() + linesB.size() + 1;
    std::vector<bool> inA(numbers), inB(numbers);
    for (std::size_t i = head; i < endA; ++i) inA[numbersA[i]] = true;
    for (std::size_t i = head; i < endB; ++i) inB[numbersB[i]] = true;
    for (std::size_t i = head; i < endA; ++i) {
      if (!inB[numbersA[i]]) continue;
      candidatesA.push_back(numbersA[i]);
      indexA.push_back(static_cast<std::uint32_t>(i));
    }
    for (std::size_t i = head; i < endB; ++i) {
      if (!inA[numbersB[i]]) continue;
      candidatesB.push_back(numbersB[i]);
      indexB.push_back(static_cast<std::uint32_t>(i));
    }
  }
  numbersA = {};
  numbersB = {};

  Myers myers(candidatesA, candidatesB);
  myers.compare(0, static_cast<std::ptrdiff_t>(candidatesA.size()), 0,
                static_cast<std::ptrdiff_t>(candidatesB.size()));
  for (std::size_t i = 0; i < indexA.size(); ++i) kept.a[indexA[i]] = myers.keptA()[i];
  for (std::size_t i = 0; i < indexB.size(); ++i) kept.b[indexB[i]] = myers.keptB()[i];
  return kept;
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (const void* found = std::memchr(text.data() + start, '\n', text.size() - start)) {
    const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

LineDiff diffLines(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> linesA = splitLines(a);
  const std::vector<std::string_view> linesB = splitLines(b);
  const KeptLines kept = keptLines(linesA, linesB);
  const std::vector<bool>& keptA = kept.a;
  const std::vector<bool>& keptB = kept.b;

  LineDiff diff;
  // A row per line of a, and one more per line of b that a lacks: reserved exactly, as a vector
  // grown by doubling would hold its rows three times over as it moves them.
  const auto sameRows = static_cast<std::size_t>(std::count(keptB.begin(), keptB.end(), true));
  diff.rows.reserve(linesA.size() + linesB.size() - sameRows);
  std::size_t i = 0, j = 0;
  while (i < linesA.size() || j < linesB.size()) {
    if (i < linesA.size() && j < linesB.size() && keptA[i] && keptB[j]) {
      diff.rows.push_back({RowKind::kSame, linesA[i]});
      ++i, ++j;
      continue;
    }
    for (; i < linesA.size() && !keptA[i]; ++i) diff.rows.push_back({RowKind::kRemoved, linesA[i]});
    for (; j < linesB.size() && !keptB[j]; ++j) diff.rows.push_back({RowKind::kAdded, linesB[j]});
  }
  for (const DiffRow& row : diff.rows) {
    diff.added += row.kind == RowKind::kAdded;
    diff.removed += row.kind == RowKind::kRemoved;
  }
  return diff;
}

}  // namespace quillbarn
