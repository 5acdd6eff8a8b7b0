#include "core/text/base64.h"

#include <array>
#include <bit>
#include <cstdint>

#include "core/text/simd_dispatch.h"

#if QUILLBARN_HAVE_AVX2_PATH
#include <immintrin.h>
#endif

namespace quillbarn {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kSkip = 0xFE;
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> kDecodeTable = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  for (const char space : {'\t', '\n', '\f', '\r', ' '}) {
    table[static_cast<unsigned char>(space)] = kSkip;
  }
  return table;
}();

// Encodes whole groups of three bytes from `in` to `out`; returns how many bytes it took.
std::size_t encodeGroupsScalar(const unsigned char* in, std::size_t size, char* out) {
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3, out += 4) {
    const std::uint32_t group = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[(group >> 12) & 63];
    out[2] = kAlphabet[(group >> 6) & 63];
    out[3] = kAlphabet[group & 63];
  }
  return i;
}

#if QUILLBARN_HAVE_AVX2_PATH

// The vector encoder and decoder of Muła and Lemire ("Faster Base64 encoding and decoding using
// AVX2 instructions", 2018): 24 bytes to 32 characters and back per step.

QUILLBARN_TARGET_AVX2 std::size_t encodeGroupsAvx2(const unsigned char* in, std::size_t size,
                                                   char* out) {
  std::size_t done = 0;
  // Each step reads 28 bytes (two overlapping 16-byte loads) and encodes the first 24.
  for (; size - done >= 28; done += 24, out += 32) {
    const __m256i loaded = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 12)), 1);
    // Per 32-bit word, the bytes b1 b0 b2 b1 of one group of three.
    const __m256i groups = _mm256_shuffle_epi8(
        loaded, _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 1, 0, 2, 1, 4,
                                 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
    // The four 6-bit values of each group, one per byte.
    const __m256i t0 = _mm256_and_si256(groups, _mm256_set1_epi32(0x0FC0FC00));
    const __m256i t1 = _mm256_mulhi_epu16(t0, _mm256_set1_epi32(0x04000040));
    const __m256i t2 = _mm256_and_si256(groups, _mm256_set1_epi32(0x003F03F0));
    const __m256i t3 = _mm256_mullo_epi16(t2, _mm256_set1_epi32(0x01000010));
    const __m256i values = _mm256_or_si256(t1, t3);
    // Values to characters: an offset chosen by the range each value falls in.
    const __m256i offsets =
        _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0, 65, 71, -4,
                         -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
    range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(values, _mm256_set1_epi8(25)));
    const __m256i characters = _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), characters);
  }
  return done + encodeGroupsScalar(in + done, size - done, out);
}

// Decodes 32 characters at `in` into 24 bytes at `out` (writing 32), or returns a mask of the
// characters outside the alphabet (white space, "=", anything else) and writes nothing.
QUILLBARN_TARGET_AVX2 std::uint32_t decodeBlockAvx2(const char* in, char* out) {
  const __m256i characters = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
  const __m256i lowTable =
      _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B,
                       0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                       0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i highTable =
      _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m256i shiftTable =
      _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4, -65,
                       -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i slash = _mm256_set1_epi8('/');
  const __m256i highNibbles =
      _mm256_and_si256(_mm256_srli_epi32(characters, 4), _mm256_set1_epi8(0x0F));
  const __m256i lowNibbles = _mm256_and_si256(characters, _mm256_set1_epi8(0x0F));
  // A character is in the alphabet exactly when its two nibble classes share no bit.
  const __m256i clash = _mm256_and_si256(_mm256_shuffle_epi8(lowTable, lowNibbles),
                                         _mm256_shuffle_epi8(highTable, highNibbles));
  if (!_mm256_testz_si256(clash, clash)) {
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpgt_epi8(clash, _mm256_setzero_si256())));
  }
  const __m256i isSlash = _mm256_cmpeq_epi8(characters, slash);
  const __m256i shift = _mm256_shuffle_epi8(shiftTable, _mm256_add_epi8(isSlash, highNibbles));
  const __m256i values = _mm256_add_epi8(characters, shift);
  // Four 6-bit values to three bytes, per 32-bit word, then the words packed together.
  const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
  const __m256i words = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
  const __m256i bytes = _mm256_shuffle_epi8(
      words, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5,
                              4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
  const __m256i packed =
      _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
  return 0;
}

#endif

// The characters of a Base64 text up to its padding, decoded into `out`, which has room for
// three bytes per four characters and 32 more. Returns the number of bytes and of significant
// characters, or nullopt on a character outside the alphabet and white space.
struct Decoded {
  std::size_t bytes;
  std::size_t characters;
};

std::optional<Decoded> decodeCharacters(std::string_view text, char* out) {
  std::size_t o = 0;
  std::size_t characters = 0;
  std::uint32_t bits = 0;
  int count = 0;
  // One character at a time; false on one outside the alphabet and white space.
  const auto take = [&](char c) {
    const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(c)];
    if (value == kInvalid) return false;
    if (value == kSkip) return true;
    bits = (bits << 6) | value;
    ++characters;
    if (++count == 4) {
      out[o++] = static_cast<char>(bits >> 16);
      out[o++] = static_cast<char>((bits >> 8) & 0xFF);
      out[o++] = static_cast<char>(bits & 0xFF);
      bits = 0;
      count = 0;
    }
    return true;
  };
  std::size_t i = 0;
#if QUILLBARN_HAVE_AVX2_PATH
  // Whole groups of four in a row take the vector path; a block holding white space or anything
  // else goes character by character up to that character, then the vector path goes on.
  if (cpuHasAvx2()) {
    while (text.size() - i >= 32) {
      if (count == 0) {
        const std::uint32_t outside = decodeBlockAvx2(text.data() + i, out + o);
        if (outside == 0) {
          i += 32;
          o += 24;
          characters += 32;
          continue;
        }
        for (const std::size_t stop = i + std::countr_zero(outside) + 1; i < stop; ++i) {
          if (!take(text[i])) return std::nullopt;
        }
      } else if (!take(text[i++])) {
        return std::nullopt;
      }
    }
  }
#endif
  for (; i < text.size(); ++i) {
    if (!take(text[i])) return std::nullopt;
  }
  // The 2 or 4 bits left over at the end are dropped, whatever their value.
  if (count == 2) out[o++] = static_cast<char>(bits >> 4);
  if (count == 3) {
    out[o++] = static_cast<char>(bits >> 10);
    out[o++] = static_cast<char>((bits >> 2) & 0xFF);
  }
  return Decoded{o, characters};
}

}  // namespace

void encodeBase64To(std::string_view bytes, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
#if QUILLBARN_HAVE_AVX2_PATH
  const std::size_t i = cpuHasAvx2() ? encodeGroupsAvx2(in, bytes.size(), out)
                                     : encodeGroupsScalar(in, bytes.size(), out);
#else
  const std::size_t i = encodeGroupsScalar(in, bytes.size(), out);
#endif
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    char* last = out + i / 3 * 4;
    const std::uint32_t group = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
    last[0] = kAlphabet[group >> 18];
    last[1] = kAlphabet[(group >> 12) & 63];
    last[2] = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    last[3] = '=';
  }
}

std::string encodeBase64(std::string_view bytes) {
  std::string out(encodedBase64Size(bytes.size()), '\0');
  encodeBase64To(bytes, out.data());
  return out;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  // Padding is one or two "=" at the very end, after white space is taken out, and only when
  // the characters then make whole groups of four.
  std::size_t padding = 0;
  std::size_t end = text.size();
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (kDecodeTable[static_cast<unsigned char>(c)] == kSkip) continue;
    if (c != '=' || padding == 2) break;
    ++padding;
    end = i;
  }
  std::string out(end / 4 * 3 + 2 + 32, '\0');
  const std::optional<Decoded> decoded = decodeCharacters(text.substr(0, end), out.data());
  if (!decoded) return std::nullopt;
  if (padding > 0 && (decoded->characters + padding) % 4 != 0) return std::nullopt;
  if (decoded->characters % 4 == 1) return std::nullopt;
  out.resize(decoded->bytes);
  return out;
}

}  // namespace quillbarn
