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

namespace word_scan {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHigh = 0x8080808080808080u;

constexpr std::uint64_t zeroBytes(std::uint64_t v) { return (v - kOnes) & ~v & kHigh; }
constexpr std::uint64_t bytesEqual(std::uint64_t word, unsigned char c) {
  return zeroBytes(word ^ (kOnes * c));
}

}  // namespace word_scan

// Each kind of plain text says which bytes end it: one at a time (`ends`), and over a block the
// scan below reads at once (`inBlock`: 0xFF where a byte ends the text; `inWord`, where given:
// the high bit of each such byte).
struct PlainReadText {
  // '"', '\\', controls and non-ASCII.
  static constexpr bool ends(unsigned char c) {
    return c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
  }
#if QUILLBARN_SCAN_SSE2
  static __m128i inBlock(__m128i bytes) {
    // As signed bytes, controls and non-ASCII bytes are exactly those below 0x20.
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
                        _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)));
  }
#endif
  static constexpr std::uint64_t inWord(std::uint64_t word) {
    using namespace word_scan;
    return bytesEqual(word, '"') | bytesEqual(word, '\\') |
           ((word - kOnes * 0x20) & ~word & kHigh) | (word & kHigh);
  }
};

// '"', '\\' and 0xED (which may start a surrogate).
struct PlainWrittenText {
  static constexpr bool ends(unsigned char c) { return c == '"' || c == '\\' || c == 0xED; }
#if QUILLBARN_SCAN_SSE2
  static __m128i inBlock(__m128i bytes) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xED))));
  }
#endif
  static constexpr std::uint64_t inWord(std::uint64_t word) {
    using namespace word_scan;
    return bytesEqual(word, '"') | bytesEqual(word, '\\') | bytesEqual(word, 0xED);
  }
};

// What must be escaped when quoting a string: '"', '\\', controls and 0xED (which may start a
// surrogate).
struct PlainQuotedText {
  static constexpr bool ends(unsigned char c) {
    return c == '"' || c == '\\' || c < 0x20 || c == 0xED;
  }
#if QUILLBARN_SCAN_SSE2
  static __m128i inBlock(__m128i bytes) {
    const __m128i control = _mm_cmpeq_epi8(
        _mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xE0))), _mm_setzero_si128());
    return _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xED))), control));
  }
#endif
};

// First p in [p, end) with Text::ends(*p), or end.
template <typename Text>
inline const unsigned char* skipPlain(const unsigned char* p, const unsigned char* end) {
#if QUILLBARN_SCAN_SSE2
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(Text::inBlock(bytes)));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#else
  if constexpr (requires(std::uint64_t word) { Text::inWord(word); }) {
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t stop = Text::inWord(word);
      if (stop != 0) return p + std::countr_zero(stop) / 8;
      p += 8;
    }
  }
#endif
  while (p < end && !Text::ends(*p)) ++p;
  return p;
}

inline const unsigned char* skipPlainReadText(const unsigned char* p, const unsigned char* end) {
  return skipPlain<PlainReadText>(p, end);
}

inline const unsigned char* skipPlainWrittenText(const unsigned char* p, const unsigned char* end) {
  return skipPlain<PlainWrittenText>(p, end);
}

inline const unsigned char* skipPlainQuotedText(const unsigned char* p, const unsigned char* end) {
  return skipPlain<PlainQuotedText>(p, end);
}

}  // namespace quillbarn::json
