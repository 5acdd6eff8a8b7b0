#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quillbarn {

// Skips the ASCII bytes at `p`, eight at a time: the first byte from 0x80 up, or the last
// seven or fewer bytes before `end`, whichever comes first. ASCII runs are by far the most
// common in text, so the UTF-8 scanners start each step here.
inline const unsigned char* skipAscii(const unsigned char* p, const unsigned char* end) {
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t high = word & 0x8080808080808080ULL;
    if (high != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                 : std::countl_zero(high);
      return p + bit / 8;
    }
    p += 8;
  }
  return p;
}

// How many bytes at `p` (a byte from 0x80 up, before `end`) belong to one character: all of it
// when well-formed, otherwise the maximal ill-formed prefix (at least the lead byte), which the
// Encoding Standard replaces by one U+FFFD. `complete` tells which of the two it is.
std::size_t utf8SequenceAt(const unsigned char* p, const unsigned char* end, bool& complete);

// Walks UTF-8 from `p` to `end`, calling `onIllFormed(at, length)` for each maximal ill-formed
// subsequence; it returns how many bytes to step over there (0 stops the walk). Returns whether
// the walk reached the end.
template <typename OnIllFormed>
bool walkUtf8(const unsigned char* p, const unsigned char* end, OnIllFormed&& onIllFormed) {
  while (p < end) {
    p = skipAscii(p, end);
    if (p == end) break;
    if (*p < 0x80) {
      ++p;
      continue;
    }
    bool complete = false;
    const std::size_t length = utf8SequenceAt(p, end, complete);
    if (complete) {
      p += length;
      continue;
    }
    const std::size_t step = onIllFormed(p, length);
    if (step == 0) return false;
    p += step;
  }
  return true;
}

// Whether `bytes` is well-formed UTF-8 (RFC 3629): no stray continuation byte, no cut sequence,
// no overlong form, no encoded surrogate, nothing above U+10FFFF. WTF-8 text holding a lone
// surrogate is therefore not valid UTF-8.
bool isValidUtf8(std::string_view bytes);

// Whether `bytes` is well-formed WTF-8: UTF-8 in which a lone surrogate may stand in its
// three-byte form (ED A0..BF xx), as every text of the program is held.
bool isValidWtf8(std::string_view bytes);

// Hands `wtf8` on as UTF-8, in runs: each lone surrogate (WTF-8 bytes ED A0..BF xx) becomes
// U+FFFD, for the places that must leave the program as valid UTF-8 (terminal, clipboard).
// A lone surrogate cut by the end of `wtf8` is passed on as it is; callers streaming in chunks
// hold such a tail back (see cutSequenceLength).
template <typename Emit>
void emitAsUtf8(std::string_view wtf8, Emit&& emit) {
  std::size_t done = 0;
  std::size_t from = 0;
  while (const void* found = std::memchr(wtf8.data() + from, 0xED, wtf8.size() - from)) {
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - wtf8.data());
    from = at + 1;
    if (wtf8.size() - at >= 3 && static_cast<unsigned char>(wtf8[at + 1]) >= 0xA0) {
      emit(wtf8.substr(done, at - done));
      emit(std::string_view("\xEF\xBF\xBD"));
      done = from = at + 3;
    }
  }
  emit(wtf8.substr(done));
}

inline std::string toUtf8(std::string_view wtf8) {
  std::string out;
  out.reserve(wtf8.size());
  emitAsUtf8(wtf8, [&out](std::string_view run) { out.append(run); });
  return out;
}

// How many bytes at the end of a chunk begin a three-byte sequence of ED (a surrogate or a
// character just below them) that the chunk cuts: 0, 1 or 2. ED is only ever a lead byte.
inline std::size_t cutSequenceLength(std::string_view chunk) {
  const std::size_t n = chunk.size();
  if (n >= 1 && static_cast<unsigned char>(chunk[n - 1]) == 0xED) return 1;
  if (n >= 2 && static_cast<unsigned char>(chunk[n - 2]) == 0xED) return 2;
  return 0;
}

}  // namespace quillbarn
