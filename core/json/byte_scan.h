#pragma once

// Finding the next byte that ends a run of plain string text, sixteen bytes at a time where the
// processor has SSE2 (every x86-64); elsewhere reading and writing go eight bytes at a time in a
// 64-bit word and quoting byte by byte.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLBARN_SCAN_SSE2 1
#endif

namespace quillbarn::json {

// Bytes that end plain text while reading: '"', '\\', controls and non-ASCII.
constexpr bool endsPlainReadText(unsigned char c) {
  return c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
}

// Bytes that end plain text while writing: '"', '\\' and 0xED (which may start a surrogate).
constexpr bool endsPlainWrittenText(unsigned char c) { return c == '"' || c == '\\' || c == 0xED; }

// Bytes that must be escaped when quoting a string: '"', '\\', controls and 0xED (which may
// start a surrogate).
constexpr bool endsPlainQuotedText(unsigned char c) {
  return c == '"' || c == '\\' || c < 0x20 || c == 0xED;
}

// First p in [p, end) with endsPlainReadText(*p), or end.
inline const unsigned char* skipPlainReadText(const unsigned char* p, const unsigned char* end) {
#if QUILLBARN_SCAN_SSE2
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(0x20);
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // As signed bytes, controls and non-ASCII bytes are exactly those below 0x20.
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                     _mm_cmplt_epi8(bytes, space));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(stop));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#else
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t stop = hasZeroByte(word ^ (kOnes * '"')) |
                               hasZeroByte(word ^ (kOnes * '\\')) |
                               ((word - kOnes * 0x20) & ~word & kHigh) | (word & kHigh);
    if (stop != 0) return p + std::countr_zero(stop) / 8;
    p += 8;
  }
#endif
  while (p < end && !endsPlainReadText(*p)) ++p;
  return p;
}

// First p in [p, end) with endsPlainWrittenText(*p), or end.
inline const unsigned char* skipPlainWrittenText(const unsigned char* p, const unsigned char* end) {
#if QUILLBARN_SCAN_SSE2
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i surrogateLead = _mm_set1_epi8(static_cast<char>(0xED));
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                     _mm_cmpeq_epi8(bytes, surrogateLead));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(stop));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#else
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t stop = hasZeroByte(word ^ (kOnes * '"')) |
                               hasZeroByte(word ^ (kOnes * '\\')) |
                               hasZeroByte(word ^ (kOnes * 0xED));
    if (stop != 0) return p + std::countr_zero(stop) / 8;
    p += 8;
  }
#endif
  while (p < end && !endsPlainWrittenText(*p)) ++p;
  return p;
}

// First p in [p, end) with endsPlainQuotedText(*p), or end.
inline const unsigned char* skipPlainQuotedText(const unsigned char* p, const unsigned char* end) {
#if QUILLBARN_SCAN_SSE2
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i surrogateLead = _mm_set1_epi8(static_cast<char>(0xED));
  const __m128i aboveControls = _mm_set1_epi8(static_cast<char>(0xE0));
  const __m128i zero = _mm_setzero_si128();
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, surrogateLead),
                                  _mm_cmpeq_epi8(_mm_and_si128(bytes, aboveControls), zero)));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(stop));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#endif
  while (p < end && !endsPlainQuotedText(*p)) ++p;
  return p;
}

}  // namespace quillbarn::json
