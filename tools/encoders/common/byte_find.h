#pragma once

// Finding the next byte of a small set, sixteen bytes at a time where the processor has SSE2
// (every x86-64): the escapers copy the long runs between special bytes in one piece.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLBARN_FIND_SSE2 1
#endif

namespace quillbarn {

#if QUILLBARN_FIND_SSE2
// A bit for each of the sixteen bytes that is one of `Stops`, lowest byte first.
template <unsigned char... Stops>
std::uint32_t stopMask(__m128i bytes) {
  __m128i hit = _mm_setzero_si128();
  ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(Stops))))), ...);
  return static_cast<std::uint32_t>(_mm_movemask_epi8(hit));
}
#endif

// First p in [p, end) whose byte is one of `Stops`, or end.
template <unsigned char... Stops>
const char* findAnyOf(const char* p, const char* end) {
#if QUILLBARN_FIND_SSE2
  for (; end - p >= 16; p += 16) {
    const auto mask = stopMask<Stops...>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (mask != 0) return p + std::countr_zero(mask);
  }
#endif
  for (; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (((c == Stops) || ...)) return p;
  }
  return end;
}

// Copies the bytes from p up to the first of `Stops` (or `end`) to `out` and returns how many
// they were. Sixteen bytes are copied at a time as they are scanned, so bytes after them may be
// written too, but never more than end - p in all.
template <unsigned char... Stops>
std::size_t copyUntilAnyOf(const char* p, const char* end, char* out) {
  const char* const start = p;
#if QUILLBARN_FIND_SSE2
  for (; end - p >= 16; p += 16, out += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    if (const auto mask = stopMask<Stops...>(bytes)) {
      return static_cast<std::size_t>(p - start) + std::countr_zero(mask);
    }
  }
#endif
  const char* const stop = findAnyOf<Stops...>(p, end);
  std::memcpy(out, p, static_cast<std::size_t>(stop - p));
  return static_cast<std::size_t>(stop - start);
}

}  // namespace quillbarn
