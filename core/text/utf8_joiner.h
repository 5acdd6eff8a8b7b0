#pragma once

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

// Hands on bytes that come in pieces as runs that end between characters (or ill-formed
// subsequences), so that each run can be checked or decoded by itself with the result the whole
// would give: the beginning of a character cut by the end of a piece is held back and joined to
// the next piece.
class Utf8Joiner {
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
      const std::size_t length = utf8SequenceAt(first, first + heldSize_ + take, complete);
      if (!complete && length == heldSize_ + take && take == piece.size()) {
        heldSize_ += take;  // still cut short
        std::memcpy(held_.data(), joined.data(), heldSize_);
        return;
      }
      emit(std::string_view(joined.data(), length));
      piece.remove_prefix(length - heldSize_);
      heldSize_ = 0;
    }
    const std::size_t cut = cutCharacterLength(piece);
    if (piece.size() > cut) emit(piece.substr(0, piece.size() - cut));
    std::memcpy(held_.data(), piece.data() + piece.size() - cut, cut);
    heldSize_ = cut;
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

}  // namespace quillbarn
