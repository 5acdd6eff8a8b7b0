#include "core/text/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "core/text/vector_intrinsics.h"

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

// Decodes 32 characters at `in` into 24 bytes at `out` (writing 32); false, writing nothing, when
// one is outside the alphabet (white space, "=", anything else).
QUILLBARN_TARGET_AVX2 inline bool decodeBlockAvx2(const char* in, char* out) {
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
  if (!_mm256_testz_si256(clash, clash)) return false;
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
  return true;
}

// Decodes blocks of 32 characters from `in` (of `size`) into `out` up to the first block that
// holds a character outside the alphabet; returns the number of characters decoded.
QUILLBARN_TARGET_AVX2 std::size_t decodeBlocksAvx2(const char* in, std::size_t size, char* out) {
  std::size_t done = 0;
  for (; size - done >= 32 && decodeBlockAvx2(in + done, out); done += 32) out += 24;
  return done;
}

#endif

#if QUILLBARN_HAVE_AVX512_PATH

// 48 bytes to 64 characters per step with byte permutes and a multishift that takes each 6-bit
// value out of its group at once (Muła and Lemire, 2019, as below).
QUILLBARN_TARGET_AVX512 std::size_t encodeGroupsAvx512(const unsigned char* in, std::size_t size,
                                                       char* out) {
  // Per 32-bit word, the bytes b1 b0 b2 b1 of one group of three.
  const __m512i spread =
      _mm512_setr_epi32(0x01020001, 0x04050304, 0x07080607, 0x0a0b090a, 0x0d0e0c0d, 0x10110f10,
                        0x13141213, 0x16171516, 0x191a1819, 0x1c1d1b1c, 0x1f201e1f, 0x22232122,
                        0x25262425, 0x28292728, 0x2b2c2a2b, 0x2e2f2d2e);
  // The bit offsets of the four values in each word (two words per 64-bit lane).
  const __m512i offsets = _mm512_set1_epi64(0x3036242a1016040a);
  const __m512i alphabet = _mm512_loadu_si512(kAlphabet.data());
  std::size_t done = 0;
  for (; size - done >= 48; done += 48, out += 64) {
    const __m512i bytes = _mm512_maskz_loadu_epi8((std::uint64_t{1} << 48) - 1, in + done);
    const __m512i groups = _mm512_permutexvar_epi8(spread, bytes);
    const __m512i values = _mm512_multishift_epi64_epi8(offsets, groups);
    // Only the low six bits of each byte choose the character.
    _mm512_storeu_si512(out, _mm512_permutexvar_epi8(values, alphabet));
  }
  return done + encodeGroupsScalar(in + done, size - done, out);
}

// The same with byte permutes over whole 64-byte registers (the AVX-512 VBMI decoder of Muła and
// Lemire, "Base64 encoding and decoding at almost the speed of a memory copy", 2019): 64
// characters to 48 bytes per step. Characters outside the alphabet look up a value with the
// high bit set, and so do characters from 0x80 up by their own high bit.
constexpr std::array<std::uint8_t, 128> kVectorDecodeTable = [] {
  std::array<std::uint8_t, 128> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = kDecodeTable[c] < 64 ? kDecodeTable[c] : 0x80;
  }
  return table;
}();

// Per output byte, the byte of the decoded 32-bit words it comes from: three per word, high
// byte first.
constexpr std::array<std::uint8_t, 64> kPackWords = [] {
  std::array<std::uint8_t, 64> order{};
  for (std::size_t j = 0; j < 48; ++j) order[j] = static_cast<std::uint8_t>(j / 3 * 4 + 2 - j % 3);
  return order;
}();

QUILLBARN_TARGET_AVX512 inline bool decodeBlockAvx512(const char* in, char* out) {
  const __m512i characters = _mm512_loadu_si512(in);
  const __m512i values =
      _mm512_permutex2var_epi8(_mm512_loadu_si512(kVectorDecodeTable.data()), characters,
                               _mm512_loadu_si512(kVectorDecodeTable.data() + 64));
  if (_mm512_movepi8_mask(_mm512_or_si512(values, characters)) != 0) return false;
  const __m512i pairs = _mm512_maddubs_epi16(values, _mm512_set1_epi32(0x01400140));
  const __m512i words = _mm512_madd_epi16(pairs, _mm512_set1_epi32(0x00011000));
  const __m512i bytes = _mm512_permutexvar_epi8(_mm512_loadu_si512(kPackWords.data()), words);
  _mm512_mask_storeu_epi8(out, (std::uint64_t{1} << 48) - 1, bytes);
  return true;
}

QUILLBARN_TARGET_AVX512 std::size_t decodeBlocksAvx512(const char* in, std::size_t size,
                                                       char* out) {
  std::size_t done = 0;
  for (; size - done >= 64 && decodeBlockAvx512(in + done, out); done += 64) out += 48;
  return done;
}

#endif

// Carries the bits of an unfinished group of four from one piece of a text to the next.
class Decoder {
 public:
  // Room that decode() needs for the bytes of `characters` characters.
  static constexpr std::size_t room(std::size_t characters) { return characters / 4 * 3 + 3 + 48; }

  // Decodes `text`, which holds no padding, into `out`; returns the number of bytes written, or
  // nullopt on a character outside the alphabet and white space.
  std::optional<std::size_t> decode(std::string_view text, char* out);

  // Ends the text, which ended in `padding` "=": writes the bytes of an unfinished group of two
  // or three characters and returns their number, or nullopt when the text is not Base64.
  std::optional<std::size_t> finish(std::size_t padding, char* out) const;

 private:
  // One character; false on one outside the alphabet and white space.
  bool take(char c, char*& out) {
    const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(c)];
    if (value == kInvalid) return false;
    if (value == kSkip) return true;
    bits_ = (bits_ << 6) | value;
    ++characters_;
    if (++count_ == 4) {
      *out++ = static_cast<char>(bits_ >> 16);
      *out++ = static_cast<char>((bits_ >> 8) & 0xFF);
      *out++ = static_cast<char>(bits_ & 0xFF);
      bits_ = 0;
      count_ = 0;
    }
    return true;
  }

  std::uint32_t bits_ = 0;
  int count_ = 0;
  std::size_t characters_ = 0;
};

// The vector decoder this processor runs, if any: decodes whole blocks up to the first that
// holds a character outside the alphabet and returns how many characters it took.
using DecodeBlocks = std::size_t (*)(const char* in, std::size_t size, char* out);

DecodeBlocks vectorDecoder() {
#if QUILLBARN_HAVE_AVX512_PATH
  if (cpuHasAvx512()) return decodeBlocksAvx512;
#endif
#if QUILLBARN_HAVE_AVX2_PATH
  if (cpuHasAvx2()) return decodeBlocksAvx2;
#endif
  return nullptr;
}

std::optional<std::size_t> Decoder::decode(std::string_view text, char* out) {
  static const DecodeBlocks decodeBlocks = vectorDecoder();
  char* const start = out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (count_ == 0 && decodeBlocks != nullptr) {
      const std::size_t taken = decodeBlocks(text.data() + i, text.size() - i, out);
      i += taken;
      out += taken / 4 * 3;
      characters_ += taken;
    }
    // The block the vector decoder stopped at goes character by character up to and including
    // what is outside the alphabet, and on to the end of a group of four.
    for (bool passed = false; i < text.size() && !(passed && count_ == 0);) {
      passed = passed || kDecodeTable[static_cast<unsigned char>(text[i])] >= 64;
      if (!take(text[i++], out)) return std::nullopt;
    }
  }
  return static_cast<std::size_t>(out - start);
}

std::optional<std::size_t> Decoder::finish(std::size_t padding, char* out) const {
  // Padding must complete a group of four; a lone character makes no byte.
  if (padding > 0 && (characters_ + padding) % 4 != 0) return std::nullopt;
  if (count_ == 1) return std::nullopt;
  // The 2 or 4 bits left over at the end are dropped, whatever their value.
  if (count_ == 2) {
    out[0] = static_cast<char>(bits_ >> 4);
    return 1;
  }
  if (count_ == 3) {
    out[0] = static_cast<char>(bits_ >> 10);
    out[1] = static_cast<char>((bits_ >> 2) & 0xFF);
    return 2;
  }
  return 0;
}

// A text split into its characters and the number of "=" that pad it: one or two at the very
// end, after white space is taken out.
struct Padded {
  std::string_view characters;
  std::size_t padding;
};

Padded splitPadding(std::string_view text) {
  std::size_t padding = 0;
  std::size_t end = text.size();
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (kDecodeTable[static_cast<unsigned char>(c)] == kSkip) continue;
    if (c != '=' || padding == 2) break;
    ++padding;
    end = i;
  }
  return {text.substr(0, end), padding};
}

}  // namespace

void encodeBase64To(std::string_view bytes, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
#if QUILLBARN_HAVE_AVX2_PATH
  const std::size_t i = cpuHasAvx512() ? encodeGroupsAvx512(in, bytes.size(), out)
                        : cpuHasAvx2() ? encodeGroupsAvx2(in, bytes.size(), out)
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

bool decodeBase64InPieces(std::string_view text,
                          const std::function<void(std::string_view)>& consume) {
  const auto [characters, padding] = splitPadding(text);
  // Pieces small enough for the processor's cache.
  constexpr std::size_t kPiece = 64 * 1024;
  const std::size_t room = Decoder::room(std::min(kPiece, characters.size()));
  const auto buffer = std::make_unique_for_overwrite<char[]>(room);
  Decoder decoder;
  for (std::size_t at = 0; at < characters.size(); at += kPiece) {
    const std::optional<std::size_t> bytes =
        decoder.decode(characters.substr(at, kPiece), buffer.get());
    if (!bytes) return false;
    if (*bytes > 0) consume(std::string_view(buffer.get(), *bytes));
  }
  const std::optional<std::size_t> last = decoder.finish(padding, buffer.get());
  if (!last) return false;
  if (*last > 0) consume(std::string_view(buffer.get(), *last));
  return true;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  // The whole text is at hand, so it is decoded straight into the result, with no piece copied.
  const auto [characters, padding] = splitPadding(text);
  std::string bytes(Decoder::room(characters.size()), '\0');
  Decoder decoder;
  const std::optional<std::size_t> decoded = decoder.decode(characters, bytes.data());
  if (!decoded) return std::nullopt;
  const std::optional<std::size_t> last = decoder.finish(padding, bytes.data() + *decoded);
  if (!last) return std::nullopt;
  bytes.resize(*decoded + *last);
  return bytes;
}

std::string encodeBase64Url(std::string_view bytes) {
  std::string text = encodeBase64(bytes);
  while (text.ends_with('=')) text.pop_back();
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  return text;
}

std::optional<std::string> decodeBase64Url(std::string_view text) {
  std::string standard(text);
  std::replace(standard.begin(), standard.end(), '-', '+');
  std::replace(standard.begin(), standard.end(), '_', '/');
  return decodeBase64(standard);
}

}  // namespace quillbarn
