#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/text/utf8.h"

namespace quillbarn {

// How many bytes at the end of `bytes` begin a character that the end cuts short: a lead byte
// and the continuation bytes that may follow it so far (0 to 3).
inline std::size_t cutCharacterLength(std::string_view bytes) {
  const auto* end = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size());
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const unsigned char* p = end - back;
    if ((*p & 0xC0) == 0x80) continue;
    if (*p < 0xC2 || *p > 0xF4) return 0;  // ASCII, or a byte that starts no character
    bool complete = false;
    const std::size_t length = utf8SequenceAt(p, end, complete);
    return !complete && length == back ? back : 0;
  }
  return 0;
}

// Where runs of UTF-8 may end: between characters or ill-formed subsequences, so that each run
// checks or decodes by itself as it would in the whole.
struct Utf8Boundaries {
  static constexpr std::size_t kLongestRun = std::string_view::npos;
  static std::size_t cutLength(std::string_view bytes) { return cutCharacterLength(bytes); }
  static std::size_t sequenceAt(const unsigned char* p, const unsigned char* end, bool& complete) {
    return utf8SequenceAt(p, end, complete);
  }
};

// Where runs of WTF-8 may end on their way through emitAsUtf8: anywhere but within the three
// bytes from an 0xED, which it reads together. Runs are at most a cache's size, so that each is
// used while the search for lone surrogates has just brought it in.
struct Wtf8SurrogateBoundaries {
  static constexpr std::size_t kLongestRun = 48 * 1024;
  static std::size_t cutLength(std::string_view bytes) { return cutSequenceLength(bytes); }
  // Held bytes always start at an 0xED: its three bytes go together, whatever they are.
  static std::size_t sequenceAt(const unsigned char* p, const unsigned char* end, bool& complete) {
    const std::size_t length = std::min<std::size_t>(3, static_cast<std::size_t>(end - p));
    complete = length == 3;
    return length;
  }
};

// Hands on bytes that come in pieces as runs that end only where `Boundaries` allows, so that
// each run can be checked or decoded by itself with the result the whole would give: the
// beginning of a character cut by the end of a piece is held back and joined to the next piece.
template <typename Boundaries>
class PieceJoiner {
 public:
  template <typename Emit>
  void add(std::string_view piece, Emit&& emit) {
    if (heldSize_ > 0) {
      // The held bytes and the next few make the first character; the rest of the piece goes on.
      std::array<char, 8> joined{};
      std::memcpy(joined.data(), held_.data(), heldSize_);
      const std::size_t take = std::min<std::size_t>(3, piece.size());
      std::memcpy(joined.data() + heldSize_, piece.data(), take);
      const auto* first = reinterpret_cast<const unsigned char*>(joined.data());
      bool complete = false;
      const std::size_t length = Boundaries::sequenceAt(first, first + heldSize_ + take, complete);
      if (!complete && length == heldSize_ + take && take == piece.size()) {
        heldSize_ += take;  // still cut short
        std::memcpy(held_.data(), joined.data(), heldSize_);
        return;
      }
      emit(std::string_view(joined.data(), length));
      piece.remove_prefix(length - heldSize_);
      heldSize_ = 0;
    }
    while (!piece.empty()) {
      std::string_view run = piece.substr(0, Boundaries::kLongestRun);
      run.remove_suffix(Boundaries::cutLength(run));
      if (run.empty()) break;  // only the start of a cut character is left
      emit(run);
      piece.remove_prefix(run.size());
    }
    std::memcpy(held_.data(), piece.data(), piece.size());
    heldSize_ = piece.size();
  }

  // Ends the bytes: a character still cut short is handed on by itself.
  template <typename Emit>
  void finish(Emit&& emit) {
    if (heldSize_ > 0) emit(std::string_view(held_.data(), heldSize_));
    heldSize_ = 0;
  }

 private:
  std::array<char, 3> held_{};
  std::size_t heldSize_ = 0;
};

using Utf8Joiner = PieceJoiner<Utf8Boundaries>;
using Wtf8Joiner = PieceJoiner<Wtf8SurrogateBoundaries>;

}  // namespace quillbarn
