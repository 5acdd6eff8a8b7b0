#include "core/text/utf8.h"

#include <array>
#include <cstdint>

#include "core/text/vector_intrinsics.h"

namespace quillbarn {
namespace {

bool isValidUtf8Scalar(const unsigned char* p, const unsigned char* end) {
  return walkUtf8(p, end, [](const unsigned char*, std::size_t) { return std::size_t{0}; });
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

// The three nibble tables: what the high and low nibble of the byte before, and the high nibble
// of a byte itself, allow.
constexpr std::array<std::uint8_t, 16> kByte1High = {
    kTooLong,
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
constexpr std::array<std::uint8_t, 16> kByte1Low = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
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
constexpr std::array<std::uint8_t, 16> kByte2High = {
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

// Per byte of a block, the highest value it may have without beginning a character the block
// cuts short: a lead of four bytes at the third last, of three or more at the second last, of two
// or more at the last.
template <std::size_t Width>
constexpr std::array<std::uint8_t, Width> kCutLeads = [] {
  std::array<std::uint8_t, Width> limits{};
  limits.fill(0xFF);
  limits[Width - 3] = 0xF0 - 1;
  limits[Width - 2] = 0xE0 - 1;
  limits[Width - 1] = 0xC0 - 1;
  return limits;
}();

// Where the blocks ended at `p`, the start of the last character they may have cut short: the
// bytes from there on are checked one by one.
const unsigned char* startOfCutCharacter(const unsigned char* start, const unsigned char* p) {
  for (int back = 0; back < 3 && p - back > start; ++back) {
    if ((*(p - back - 1) & 0xC0) != 0x80) return p - back - 1;
  }
  return p;
}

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

// A table in both lanes, as the byte shuffle looks up per lane.
QUILLBARN_TARGET_AVX2 inline __m256i lanes(const std::array<std::uint8_t, 16>& table) {
  return _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data())));
}

QUILLBARN_TARGET_AVX2 inline __m256i highNibbles(__m256i bytes) {
  return _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(0x0F));
}

QUILLBARN_TARGET_AVX2 __m256i blockErrors(__m256i input, __m256i before) {
  const __m256i prev1 = previous(input, before, 1);
  const __m256i byte1High = _mm256_shuffle_epi8(lanes(kByte1High), highNibbles(prev1));
  const __m256i byte1Low =
      _mm256_shuffle_epi8(lanes(kByte1Low), _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)));
  const __m256i byte2High = _mm256_shuffle_epi8(lanes(kByte2High), highNibbles(input));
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
              before, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kCutLeads<32>.data()))));
    } else {
      errors = _mm256_or_si256(errors, blockErrors(input, before));
    }
    before = input;
    p += 32;
  }
  if (!_mm256_testz_si256(errors, errors)) return false;
  return isValidUtf8Scalar(startOfCutCharacter(start, p), end);
}

#endif

#if QUILLBARN_HAVE_AVX512_PATH

// The same over 64 bytes at a time.
// Per byte of a block, the byte of `before` followed by the block that stands n places earlier.
template <int N>
constexpr std::array<std::uint8_t, 64> kEarlier = [] {
  std::array<std::uint8_t, 64> from{};
  for (int j = 0; j < 64; ++j) from[j] = static_cast<std::uint8_t>(64 - N + j);
  return from;
}();

template <int N>
QUILLBARN_TARGET_AVX512 inline __m512i previous512(__m512i input, __m512i before) {
  return _mm512_permutex2var_epi8(before, _mm512_loadu_si512(kEarlier<N>.data()), input);
}

QUILLBARN_TARGET_AVX512 inline __m512i lanes512(const std::array<std::uint8_t, 16>& table) {
  return _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data())));
}

QUILLBARN_TARGET_AVX512 inline __m512i highNibbles512(__m512i bytes) {
  return _mm512_and_si512(_mm512_srli_epi16(bytes, 4), _mm512_set1_epi8(0x0F));
}

QUILLBARN_TARGET_AVX512 inline __m512i blockErrors512(__m512i input, __m512i before) {
  const __m512i prev1 = previous512<1>(input, before);
  const __m512i byte1High = _mm512_shuffle_epi8(lanes512(kByte1High), highNibbles512(prev1));
  const __m512i byte1Low =
      _mm512_shuffle_epi8(lanes512(kByte1Low), _mm512_and_si512(prev1, _mm512_set1_epi8(0x0F)));
  const __m512i byte2High = _mm512_shuffle_epi8(lanes512(kByte2High), highNibbles512(input));
  const __m512i special = _mm512_and_si512(_mm512_and_si512(byte1High, byte1Low), byte2High);
  const __m512i thirdByte = _mm512_subs_epu8(previous512<2>(input, before),
                                             _mm512_set1_epi8(static_cast<char>(0xE0 - 0x80)));
  const __m512i fourthByte = _mm512_subs_epu8(previous512<3>(input, before),
                                              _mm512_set1_epi8(static_cast<char>(0xF0 - 0x80)));
  const __m512i mustBeContinuation = _mm512_and_si512(_mm512_or_si512(thirdByte, fourthByte),
                                                      _mm512_set1_epi8(static_cast<char>(0x80)));
  return _mm512_xor_si512(mustBeContinuation, special);
}

QUILLBARN_TARGET_AVX512 bool isValidUtf8Avx512(const unsigned char* p, const unsigned char* end) {
  const unsigned char* const start = p;
  const __m512i cutLeads = _mm512_loadu_si512(kCutLeads<64>.data());
  __m512i before = _mm512_setzero_si512();
  __m512i errors = _mm512_setzero_si512();
  while (end - p >= 64) {
    const __m512i input = _mm512_loadu_si512(p);
    // An all-ASCII block is valid when nothing before it is waiting for continuations.
    errors =
        _mm512_or_si512(errors, _mm512_movepi8_mask(input) == 0 ? _mm512_subs_epu8(before, cutLeads)
                                                                : blockErrors512(input, before));
    before = input;
    p += 64;
  }
  if (_mm512_test_epi8_mask(errors, errors) != 0) return false;
  return isValidUtf8Scalar(startOfCutCharacter(start, p), end);
}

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
