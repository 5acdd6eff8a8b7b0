#include "core/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/text/simd_dispatch.h"

#if QUILLBARN_HAVE_AVX2_PATH
#include <immintrin.h>
#endif

namespace quillbarn {
namespace {

bool isValidUtf8Scalar(const unsigned char* p, const unsigned char* end) {
  return walkUtf8(p, end, [](const unsigned char*, std::size_t) { return std::size_t{0}; });
}

// Where the blocks stopped at `p`, the start of the last character they may have cut: the rest
// is checked from there byte by byte.
const unsigned char* characterStart(const unsigned char* p, const unsigned char* start) {
  for (int back = 0; back < 3 && p - back > start; ++back) {
    if ((*(p - back - 1) & 0xC0) != 0x80) return p - back - 1;
  }
  return p;
}

#if QUILLBARN_HAVE_AVX2_PATH

// The lookup method of Keiser and Lemire ("Validating UTF-8 in less than one instruction per
// byte", 2021): each byte and the one before it are classified by three nibble tables; a
// sequence is ill-formed exactly where the classes of a pair share a bit, or where a byte's place
// after a three- or four-byte lead and its being a continuation disagree.
constexpr int kTooShort = 1 << 0;      // a lead or ASCII where a continuation must come
constexpr int kTooLong = 1 << 1;       // a continuation after ASCII
constexpr int kOverlong3 = 1 << 2;     // E0 80..9F
constexpr int kTooLarge = 1 << 3;      // F4 90..BF, F5..FF
constexpr int kSurrogate = 1 << 4;     // ED A0..BF
constexpr int kOverlong2 = 1 << 5;     // C0..C1
constexpr int kTooLarge1000 = 1 << 6;  // F5..FF 80..8F
constexpr int kOverlong4 = 1 << 6;     // F0 80..8F
constexpr int kTwoConts = 1 << 7;      // a continuation after a continuation (checked apart)
constexpr int kCarry = kTooShort | kTooLong | kTwoConts;

QUILLBARN_TARGET_AVX2 inline __m256i previous(__m256i input, __m256i before, int n) {
  // The bytes of `input` moved n places later, the last n of `before` in front.
  const __m256i joined = _mm256_permute2x128_si256(before, input, 0x21);
  switch (n) {
    case 1:
      return _mm256_alignr_epi8(input, joined, 15);
    case 2:
      return _mm256_alignr_epi8(input, joined, 14);
    default:
      return _mm256_alignr_epi8(input, joined, 13);
  }
}

// The three nibble tables: classes by the high and low nibble of the byte before, and by the high
// nibble of the byte itself.
using NibbleTable = std::array<std::uint8_t, 16>;
constexpr NibbleTable kByte1High = {kTooLong,
                                    kTooLong,
                                    kTooLong,
                                    kTooLong,
                                    kTooLong,
                                    kTooLong,
                                    kTooLong,
                                    kTooLong,
                                    kTwoConts,
                                    kTwoConts,
                                    kTwoConts,
                                    kTwoConts,
                                    kTooShort | kOverlong2,
                                    kTooShort,
                                    kTooShort | kOverlong3 | kSurrogate,
                                    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
constexpr NibbleTable kByte1Low = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
                                   kCarry | kOverlong2,
                                   kCarry,
                                   kCarry,
                                   kCarry | kTooLarge,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000 | kSurrogate,
                                   kCarry | kTooLarge | kTooLarge1000,
                                   kCarry | kTooLarge | kTooLarge1000};
constexpr NibbleTable kByte2High = {
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort};

// A table in both 16-byte lanes, as the byte shuffle looks up per lane.
QUILLBARN_TARGET_AVX2 inline __m256i table16(const NibbleTable& table) {
  const __m128i lane = _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data()));
  return _mm256_set_m128i(lane, lane);
}

QUILLBARN_TARGET_AVX2 inline __m256i highNibbles(__m256i bytes) {
  return _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0F));
}

QUILLBARN_TARGET_AVX2 __m256i blockErrors(__m256i input, __m256i before) {
  const __m256i prev1 = previous(input, before, 1);
  const __m256i byte1High = _mm256_shuffle_epi8(table16(kByte1High), highNibbles(prev1));
  const __m256i byte1Low =
      _mm256_shuffle_epi8(table16(kByte1Low), _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)));
  const __m256i byte2High = _mm256_shuffle_epi8(table16(kByte2High), highNibbles(input));
  const __m256i special = _mm256_and_si256(_mm256_and_si256(byte1High, byte1Low), byte2High);
  // Bytes two or three after a three- or four-byte lead must be continuations, and only they
  // may follow a continuation.
  const __m256i prev2 = previous(input, before, 2);
  const __m256i prev3 = previous(input, before, 3);
  const __m256i thirdByte = _mm256_subs_epu8(prev2, _mm256_set1_epi8(char(0xE0 - 0x80)));
  const __m256i fourthByte = _mm256_subs_epu8(prev3, _mm256_set1_epi8(char(0xF0 - 0x80)));
  const __m256i mustBeContinuation =
      _mm256_and_si256(_mm256_or_si256(thirdByte, fourthByte), _mm256_set1_epi8(char(0x80)));
  return _mm256_xor_si256(mustBeContinuation, special);
}

QUILLBARN_TARGET_AVX2 bool isValidUtf8Avx2(const unsigned char* p, const unsigned char* end) {
  const unsigned char* const start = p;
  __m256i before = _mm256_setzero_si256();
  __m256i errors = _mm256_setzero_si256();
  while (end - p >= 32) {
    const __m256i input = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    // An all-ASCII block is valid when nothing before it is waiting for continuations.
    if (_mm256_movemask_epi8(input) == 0) {
      errors = _mm256_or_si256(
          errors,
          _mm256_subs_epu8(
              before, _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                       char(0xF0 - 1), char(0xE0 - 1), char(0xC0 - 1))));
    } else {
      errors = _mm256_or_si256(errors, blockErrors(input, before));
    }
    before = input;
    p += 32;
  }
  if (!_mm256_testz_si256(errors, errors)) return false;
  return isValidUtf8Scalar(characterStart(p, start), end);
}

#if QUILLBARN_HAVE_AVX512_PATH

// The same method 64 bytes at a time.
QUILLBARN_TARGET_AVX512 inline __m512i table64(const NibbleTable& table) {
  alignas(64) std::array<std::uint8_t, 64> lanes;
  for (std::size_t i = 0; i < 64; ++i) lanes[i] = table[i % 16];
  return _mm512_load_si512(lanes.data());
}

// The bytes of `input` moved n places later, the last n of `before` in front: a two-table permute
// whose index l + 64 - n takes `input` from lane n on and `before` below it.
QUILLBARN_TARGET_AVX512 inline __m512i previous64(__m512i input, __m512i before, int n) {
  const __m512i lanes = _mm512_set_epi64(0x3F3E3D3C3B3A3938, 0x3736353433323130, 0x2F2E2D2C2B2A2928,
                                         0x2726252423222120, 0x1F1E1D1C1B1A1918, 0x1716151413121110,
                                         0x0F0E0D0C0B0A0908, 0x0706050403020100);
  return _mm512_permutex2var_epi8(before, _mm512_add_epi8(lanes, _mm512_set1_epi8(64 - n)), input);
}

QUILLBARN_TARGET_AVX512 bool isValidUtf8Avx512(const unsigned char* p, const unsigned char* end) {
  const unsigned char* const start = p;
  const __m512i byte1High = table64(kByte1High);
  const __m512i byte1Low = table64(kByte1Low);
  const __m512i byte2High = table64(kByte2High);
  const __m512i lowNibble = _mm512_set1_epi8(0x0F);
  __m512i before = _mm512_setzero_si512();
  __m512i errors = _mm512_setzero_si512();
  for (; end - p >= 64; p += 64) {
    // Asked for well ahead: the processor does not fetch far enough itself.
    _mm_prefetch(reinterpret_cast<const char*>(p) + std::min<std::ptrdiff_t>(1024, end - p - 1),
                 _MM_HINT_T0);
    const __m512i input = _mm512_loadu_si512(p);
    const __m512i prev1 = previous64(input, before, 1);
    const __m512i special = _mm512_ternarylogic_epi64(
        _mm512_shuffle_epi8(byte1High, _mm512_and_si512(_mm512_srli_epi16(prev1, 4), lowNibble)),
        _mm512_shuffle_epi8(byte1Low, _mm512_and_si512(prev1, lowNibble)),
        _mm512_shuffle_epi8(byte2High, _mm512_and_si512(_mm512_srli_epi16(input, 4), lowNibble)),
        0x80);  // a & b & c
    const __m512i thirdByte = _mm512_subs_epu8(previous64(input, before, 2),
                                               _mm512_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m512i fourthByte = _mm512_subs_epu8(previous64(input, before, 3),
                                                _mm512_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m512i mustBeContinuation = _mm512_and_si512(_mm512_or_si512(thirdByte, fourthByte),
                                                        _mm512_set1_epi8(static_cast<char>(0x80)));
    errors = _mm512_ternarylogic_epi64(errors, mustBeContinuation, special, 0xF6);  // a | (b ^ c)
    before = input;
  }
  if (_mm512_test_epi8_mask(errors, errors) != 0) return false;
  return isValidUtf8Scalar(characterStart(p, start), end);
}

#endif

#endif

}  // namespace

std::size_t utf8SequenceAt(const unsigned char* p, const unsigned char* end, bool& complete) {
  const unsigned char lead = *p;
  // Two-byte characters and three-byte ones with no special second byte (most of CJK) are
  // well-formed exactly when their continuation bytes are.
  complete = true;
  if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) return 2;
  if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && end - p >= 3 && (p[1] & 0xC0) == 0x80 &&
      (p[2] & 0xC0) == 0x80) {
    return 3;
  }
  // The allowed range of the second byte depends on the lead (RFC 3629, section 4).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  std::size_t length;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    complete = false;
    return 1;
  }
  std::size_t valid = 1;
  if (p + 1 < end && p[1] >= low && p[1] <= high) {
    valid = 2;
    while (valid < length && p + valid < end && (p[valid] & 0xC0) == 0x80) ++valid;
  }
  complete = valid == length;
  return valid;
}

bool isValidWtf8(std::string_view bytes) {
  if (isValidUtf8(bytes)) return true;
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = begin + bytes.size();
  // A lone surrogate's three bytes are the one ill-formed UTF-8 that WTF-8 allows.
  return walkUtf8(begin, end, [end](const unsigned char* p, std::size_t) {
    const bool surrogate =
        *p == 0xED && end - p >= 3 && p[1] >= 0xA0 && p[1] <= 0xBF && (p[2] & 0xC0) == 0x80;
    return surrogate ? std::size_t{3} : std::size_t{0};
  });
}

bool isValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
#if QUILLBARN_HAVE_AVX512_PATH
  if (cpuHasAvx512()) return isValidUtf8Avx512(p, p + bytes.size());
#endif
#if QUILLBARN_HAVE_AVX2_PATH
  if (cpuHasAvx2()) return isValidUtf8Avx2(p, p + bytes.size());
#endif
  return isValidUtf8Scalar(p, p + bytes.size());
}

}  // namespace quillbarn
