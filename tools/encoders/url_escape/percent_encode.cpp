#include "tools/encoders/url_escape/percent_encode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/text/vector_intrinsics.h"

namespace quillbarn {
namespace {

constexpr std::string_view kUpperHex = "0123456789ABCDEF";

constexpr bool staysUnescaped(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

// Per byte, what it is written as (in the low three bytes, first byte lowest) and, in the top
// byte, how many bytes that is: the loop then writes every byte the same way, without branches.
constexpr std::array<std::uint32_t, 256> kEncoded = [] {
  std::array<std::uint32_t, 256> table{};
  for (unsigned c = 0; c < 256; ++c) {
    if (staysUnescaped(static_cast<unsigned char>(c))) {
      table[c] = c | (1u << 24);
    } else {
      const auto high = static_cast<unsigned char>(kUpperHex[c >> 4]);
      const auto low = static_cast<unsigned char>(kUpperHex[c & 15]);
      table[c] = '%' | (high << 8) | (low << 16) | (3u << 24);
    }
  }
  return table;
}();

}  // namespace

char* percentEncodePortable(const unsigned char* p, const unsigned char* end, char* out) {
  // Each byte writes four, of which the next byte overwrites what is not its own.
  for (; p < end; ++p) {
    const std::uint32_t encoded = kEncoded[*p];
    std::memcpy(out, &encoded, 4);
    out += encoded >> 24;
  }
  return out;
}

#if QUILLBARN_HAVE_AVX512_PATH
namespace {

// Whether each ASCII byte stays, as the two 64-byte tables of a two-register byte permute.
alignas(64) constexpr std::array<std::uint8_t, 128> kStaysAscii = [] {
  std::array<std::uint8_t, 128> table{};
  for (unsigned c = 0; c < 128; ++c) table[c] = staysUnescaped(static_cast<unsigned char>(c));
  return table;
}();

// A block of 64 bytes is written as four groups of sixteen, each spread over 48 lanes: lane 3i
// holds byte i or "%", lanes 3i+1 and 3i+2 its hex digits. The lanes are gathered from two
// tables: the block's first lanes (indices 0-63) and the digits of the group's half of the block
// (64 + 0-31 high digits, 64 + 32-63 low digits).
alignas(64) constexpr std::array<std::array<std::uint8_t, 64>, 4> kGroupLanes = [] {
  std::array<std::array<std::uint8_t, 64>, 4> lanes{};
  for (unsigned group = 0; group < 4; ++group) {
    for (unsigned i = 0; i < 16; ++i) {
      const unsigned inHalf = 16 * (group % 2) + i;
      lanes[group][3 * i] = static_cast<std::uint8_t>(16 * group + i);
      lanes[group][3 * i + 1] = static_cast<std::uint8_t>(64 + inHalf);
      lanes[group][3 * i + 2] = static_cast<std::uint8_t>(64 + 32 + inHalf);
    }
  }
  return lanes;
}();

// The hex digits in each 16-byte lane, for the in-lane byte shuffle.
alignas(64) constexpr std::array<char, 64> kHexDigitsFourTimes = [] {
  std::array<char, 64> digits{};
  for (std::size_t i = 0; i < 64; ++i) digits[i] = kUpperHex[i % 16];
  return digits;
}();

constexpr std::size_t kPrefetchAhead = 2048;

// Of the 48 lanes of a group, the first lane of each byte and the two digit lanes of each byte.
constexpr std::uint64_t kFirstLanes = 0x249249249249;
constexpr std::uint64_t kHighDigitLanes = kFirstLanes << 1;

}  // namespace

QUILLBARN_TARGET_AVX512 char* percentEncodeAvx512(const unsigned char* p, const unsigned char* end,
                                                  char* out) {
  const __m512i staysLow = _mm512_loadu_si512(kStaysAscii.data());
  const __m512i staysHigh = _mm512_loadu_si512(kStaysAscii.data() + 64);
  const __m512i hexDigits = _mm512_loadu_si512(kHexDigitsFourTimes.data());
  constexpr __mmask64 kSecondCopy = 0xFFFFFFFF00000000;
  const auto size = static_cast<std::size_t>(end - p);
  for (std::size_t at = 0; at < size; at += 64) {
    // The last block is loaded masked: its missing bytes read as zero and are never kept.
    const __mmask64 present = size - at >= 64 ? ~__mmask64{0} : _bzhi_u64(~0ULL, size - at);
    // Asked for well ahead: the loop is too busy for the processor to fetch far enough itself.
    _mm_prefetch(reinterpret_cast<const char*>(p + std::min(at + kPrefetchAhead, size - 1)),
                 _MM_HINT_T0);
    const __m512i bytes = _mm512_maskz_loadu_epi8(present, p + at);
    const __m512i staysFlag = _mm512_permutex2var_epi8(staysLow, bytes, staysHigh);
    const __mmask64 stays =
        _mm512_test_epi8_mask(staysFlag, staysFlag) & ~_mm512_movepi8_mask(bytes);
    const __mmask64 escaped = present & ~stays;
    const __m512i firstLanes = _mm512_mask_mov_epi8(bytes, escaped, _mm512_set1_epi8('%'));
    for (unsigned half = 0; half < 2; ++half) {
      // The half twice over: high digits are taken from the first copy, low from the second.
      const __m512i twice = half == 0 ? _mm512_shuffle_i64x2(bytes, bytes, 0x44)
                                      : _mm512_shuffle_i64x2(bytes, bytes, 0xEE);
      const __m512i nibbles =
          _mm512_and_si512(_mm512_mask_blend_epi8(kSecondCopy, _mm512_srli_epi16(twice, 4), twice),
                           _mm512_set1_epi8(0x0F));
      const __m512i digits = _mm512_shuffle_epi8(hexDigits, nibbles);
      for (unsigned group = 2 * half; group < 2 * half + 2; ++group) {
        const __m512i lanes = _mm512_permutex2var_epi8(
            firstLanes, _mm512_loadu_si512(kGroupLanes[group].data()), digits);
        const std::uint64_t highDigits = _pdep_u64(escaped >> (16 * group), kHighDigitLanes);
        const __mmask64 keep =
            _pdep_u64(present >> (16 * group), kFirstLanes) | highDigits | highDigits << 1;
        _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, lanes));
        out += std::popcount(keep);
      }
    }
  }
  return out;
}
#endif

}  // namespace quillbarn
