#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillbarn {

// White space read between two nodes (`length` bytes at `at` in the text, possibly none):
// replaced by a line break and indentation for `depth` levels if `element` is laid out.
struct Gap {
  std::size_t at;
  std::uint32_t length;
  std::uint32_t element;
  std::uint32_t depth;
};

// The gaps of a document in the order read, a few bytes each: a gap's place and element as the
// distance from the previous gap's, and its other fields, in numbers of 7 bits a byte. A
// minified document has a gap at nearly every tag, so a plain array of them would outweigh its
// text.
class GapList {
 public:
  // Where the list stands, to drop every gap added since.
  struct Mark {
    std::size_t bytes;
    Gap last;
  };

  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  Mark mark() const { return {bytes_.size(), last_}; }
  void dropFrom(const Mark& mark) {
    bytes_.resize(mark.bytes);
    last_ = mark.last;
  }

  // `gap.at` is at or after the previous gap's.
  void add(const Gap& gap) {
    put(gap.at - last_.at);
    put(gap.length);
    put(zigzag(std::int64_t{gap.element} - last_.element));
    put(gap.depth);
    last_ = gap;
  }

  template <typename Visit>
  void forEach(Visit visit) const {
    Gap gap{0, 0, 0, 0};
    for (const std::uint8_t* p = bytes_.data(); p != bytes_.data() + bytes_.size();) {
      gap.at += get(p);
      gap.length = static_cast<std::uint32_t>(get(p));
      gap.element = static_cast<std::uint32_t>(gap.element + unzigzag(get(p)));
      gap.depth = static_cast<std::uint32_t>(get(p));
      visit(gap);
    }
  }

 private:
  static std::uint64_t zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
  }
  static std::int64_t unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
  }

  void put(std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    bytes_.push_back(static_cast<std::uint8_t>(value));
  }
  static std::uint64_t get(const std::uint8_t*& p) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t byte = *p++;
      value |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return value;
    }
  }

  std::vector<std::uint8_t> bytes_;
  Gap last_{0, 0, 0, 0};
};

}  // namespace quillbarn
