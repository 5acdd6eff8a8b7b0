#include "tools/encoders/url_escape/percent_decode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "core/text/vector_intrinsics.h"
#include "tools/encoders/common/byte_find.h"
#include "tools/encoders/common/hex_digit.h"

namespace quillbarn {
namespace {

// The byte of the escape "%XX" at `p`, or -1 when there is none.
int escapedByte(const char* p, const char* end) {
  if (end - p < 3 || *p != '%') return -1;
  const unsigned high = kHexDigitValue[static_cast<unsigned char>(p[1])];
  const unsigned low = kHexDigitValue[static_cast<unsigned char>(p[2])];
  return (high | low) > 15 ? -1 : static_cast<int>(high << 4 | low);
}

}  // namespace

char* percentDecodePortable(const char* p, const char* end, char* out, EscapedBytesCheck& check) {
  while (true) {
    // Decoding writes no more than it reads: the copy's overshoot stays within the output.
    const std::size_t plain = copyUntilAnyOf<'%'>(p, end, out);
    p += plain;
    out += plain;
    if (p == end) return out;
    const int byte = escapedByte(p, end);
    if (byte < 0) return nullptr;
    *out++ = static_cast<char>(byte);
    check.add(static_cast<char>(byte));
    p += 3;
    if (p == end || *p != '%') check.add(' ');
  }
}

#if QUILLBARN_HAVE_AVX512_PATH
namespace {

// The value of each ASCII byte as a hex digit, or 0xFF, as the two tables of a byte permute.
alignas(64) constexpr std::array<std::uint8_t, 128> kHexValueAscii = [] {
  std::array<std::uint8_t, 128> table{};
  for (std::size_t c = 0; c < 128; ++c) table[c] = kHexDigitValue[c];
  return table;
}();

// Lanes l + n: with the next block as the second table, lane l takes the byte n places on.
alignas(64) constexpr std::array<std::array<std::uint8_t, 64>, 2> kLanesOn = [] {
  std::array<std::array<std::uint8_t, 64>, 2> lanes{};
  for (std::size_t n = 1; n <= 2; ++n) {
    for (std::size_t l = 0; l < 64; ++l) lanes[n - 1][l] = static_cast<std::uint8_t>(l + n);
  }
  return lanes;
}();

constexpr std::size_t kPrefetchAhead = 1024;

// Per byte its hex value (below 16), and which bytes are hex digits.
struct HexValues {
  __m512i values;
  std::uint64_t digits;
};

QUILLBARN_TARGET_AVX512 HexValues hexValues(__m512i bytes, __m512i tableLow, __m512i tableHigh) {
  const __m512i values = _mm512_permutex2var_epi8(tableLow, bytes, tableHigh);
  return {values,
          _mm512_cmplt_epu8_mask(values, _mm512_set1_epi8(16)) & ~_mm512_movepi8_mask(bytes)};
}

}  // namespace

QUILLBARN_TARGET_AVX512 char* percentDecodeAvx512(const char* p, const char* end, char* out,
                                                  EscapedBytesCheck& check) {
  const __m512i tableLow = _mm512_loadu_si512(kHexValueAscii.data());
  const __m512i tableHigh = _mm512_loadu_si512(kHexValueAscii.data() + 64);
  const __m512i space = _mm512_set1_epi8(' ');
  const auto size = static_cast<std::size_t>(end - p);
  std::size_t at = 0;
  std::uint64_t carriedDigits = 0;  // the block's first lanes that are digits of an escape before
  // Each block reads the next one for the digits of escapes that end there.
  for (; size - at >= 128; at += 64) {
    // Asked for well ahead: the loop is too busy for the processor to fetch far enough itself.
    _mm_prefetch(p + std::min(at + kPrefetchAhead, size - 1), _MM_HINT_T0);
    const __m512i bytes = _mm512_loadu_si512(p + at);
    const __m512i next = _mm512_loadu_si512(p + at + 64);
    const std::uint64_t escapes = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('%'));
    const std::uint64_t nextEscapes = _mm512_cmpeq_epi8_mask(next, _mm512_set1_epi8('%'));
    const std::uint64_t digits = escapes << 1 | escapes << 2 | carriedDigits;
    const std::uint64_t nextDigits = escapes >> 62 | escapes >> 63;
    const HexValues hex = hexValues(bytes, tableLow, tableHigh);
    const HexValues nextHex = hexValues(next, tableLow, tableHigh);
    if ((digits & ~hex.digits) != 0 || (nextDigits & ~nextHex.digits) != 0) return nullptr;
    const __m512i high = _mm512_permutex2var_epi8(
        hex.values, _mm512_loadu_si512(kLanesOn[0].data()), nextHex.values);
    const __m512i low = _mm512_permutex2var_epi8(hex.values, _mm512_loadu_si512(kLanesOn[1].data()),
                                                 nextHex.values);
    // Digits are below 16, so the shift moves nothing into the next lane.
    const __m512i decoded =
        _mm512_or_si512(_mm512_slli_epi16(_mm512_and_si512(high, _mm512_set1_epi8(0x0F)), 4), low);
    const std::uint64_t kept = ~digits;
    _mm512_storeu_si512(
        out, _mm512_maskz_compress_epi8(kept, _mm512_mask_mov_epi8(bytes, escapes, decoded)));
    out += std::popcount(kept);
    // The escaped bytes, with a space (a lane of a digit) after each escape that no escape
    // follows directly.
    const std::uint64_t runEnds = escapes & ~(escapes >> 3 | nextEscapes << 61);
    const std::uint64_t checked = escapes | runEnds << 1;
    _mm512_storeu_si512(check.room(), _mm512_maskz_compress_epi8(
                                          checked, _mm512_mask_mov_epi8(space, escapes, decoded)));
    check.commit(std::popcount(checked));
    if (runEnds >> 63 != 0) check.add(' ');  // its space would be in the next block
    carriedDigits = nextDigits;
  }
  return percentDecodePortable(p + at + std::popcount(carriedDigits), end, out, check);
}
#endif

}  // namespace quillbarn
