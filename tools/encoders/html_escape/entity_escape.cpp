#include "tools/encoders/html_escape/entity_escape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "tools/encoders/common/byte_find.h"
#include "core/text/vector_intrinsics.h"

namespace quillbarn {
namespace {

// What each byte is written as when escaping: copied as eight bytes at once, then counted for
// its length, so that a block with special bytes goes without a branch per byte.
struct HtmlEscape {
  char text[8];
  std::size_t length;
};

constexpr std::array<HtmlEscape, 256> kHtmlEscapes = [] {
  std::array<HtmlEscape, 256> table{};
  for (std::size_t c = 0; c < 256; ++c) table[c] = {{static_cast<char>(c)}, 1};
  table['&'] = {"&amp;", 5};
  table['<'] = {"&lt;", 4};
  table['>'] = {"&gt;", 4};
  return table;
}();

// Escapes the byte at p, or the no-break space it starts, to o; returns the bytes it took.
std::size_t escapeOne(const char* p, const char* end, char*& o) {
  if (static_cast<unsigned char>(*p) == 0xC2 && p + 1 < end &&
      static_cast<unsigned char>(p[1]) == 0xA0) {
    std::memcpy(o, "&nbsp;", 6);
    o += 6;
    return 2;
  }
  const HtmlEscape& escape = kHtmlEscapes[static_cast<unsigned char>(*p)];
  std::memcpy(o, escape.text, 8);
  o += escape.length;
  return 1;
}

#if QUILLBARN_FIND_SSE2
// Escapes the sixteen bytes at p, when they hold no 0xC2, to o; false otherwise. The bytes after
// the block are read (32 must be there) and up to sixteen bytes past the output are written:
// each plain run is copied as one sixteen-byte store.
bool escapeBlock(const char* p, char*& o) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xC2)))) != 0) {
    return false;
  }
  auto specials = static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')),
                                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<'))),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>')))));
  std::uint32_t done = 0;
  while (specials != 0) {
    const auto at = static_cast<std::uint32_t>(std::countr_zero(specials));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + done)));
    o += at - done;
    const HtmlEscape& escape = kHtmlEscapes[static_cast<unsigned char>(p[at])];
    std::memcpy(o, escape.text, 8);
    o += escape.length;
    done = at + 1;
    specials &= specials - 1;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + done)));
  o += 16 - done;
  return true;
}
#endif

}  // namespace

char* escapeHtmlPortable(const char* p, const char* end, char* out) {
  while (p < end) {
#if QUILLBARN_FIND_SSE2
    if (end - p >= 32 && escapeBlock(p, out)) {
      p += 16;
      continue;
    }
#endif
    // A block with a no-break space, or the last bytes: byte by byte.
    for (const char* const blockEnd = std::min(p + 16, end); p < blockEnd;) {
      p += escapeOne(p, end, out);  // a no-break space may end just past the block
    }
  }
  return out;
}

#if QUILLBARN_HAVE_AVX512_PATH
namespace {

// The entity of each special byte, found by its low four bits (& 26, < 3C, > 3E, and A0 after C2:
// the no-break space is escaped at its second byte, over the C2 already copied).
struct Entity {
  char text[8];
  std::uint8_t length;
  std::uint8_t consumed;  // input bytes passed: 0 for kNoSpecial
  std::uint8_t back;      // output bytes taken back first
};

constexpr std::size_t kNoSpecial = 1;  // no special byte has these low bits

constexpr std::array<Entity, 16> kEntityByLowBits = [] {
  std::array<Entity, 16> table{};
  table['&' & 15] = {"&amp;", 5, 1, 0};
  table['<' & 15] = {"&lt;", 4, 1, 0};
  table['>' & 15] = {"&gt;", 4, 1, 0};
  table[0xA0 & 15] = {"&nbsp;", 6, 1, 1};
  return table;
}();

constexpr std::size_t kPrefetchAhead = 1024;

QUILLBARN_TARGET_AVX512 std::uint64_t bytesEqual(__m512i bytes, unsigned char c) {
  return _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(static_cast<char>(c)));
}

// Copies the plain run of the block from `done` to its next special byte as one vector, then the
// entity as eight bytes. Past the last special the rest of the block is copied, with no entity.
QUILLBARN_TARGET_AVX512 inline void escapeNextSpecial(const char* block, std::uint64_t& specials,
                                                      std::size_t& done, char*& out) {
  const auto next = static_cast<std::size_t>(std::countr_zero(specials));  // 64 past the last
  _mm512_storeu_si512(out, _mm512_loadu_si512(block + done));
  const Entity& entity = kEntityByLowBits[specials != 0 ? block[next] & 15 : kNoSpecial];
  out += static_cast<std::ptrdiff_t>(next - done) - entity.back;  // back over a copied C2
  std::memcpy(out, entity.text, 8);
  out += entity.length;
  done = next + entity.consumed;
  specials &= specials - 1;
}

}  // namespace

QUILLBARN_TARGET_AVX512 char* escapeHtmlAvx512(const char* p, const char* end, char* out) {
  const auto size = static_cast<std::size_t>(end - p);
  std::size_t at = 0;
  std::uint64_t endsInC2 = 0;
  // Each block copies from up to 64 bytes past its end, so the last two go to the portable path.
  for (; size - at >= 128; at += 64) {
    // Asked for well ahead: the loop is too busy for the processor to fetch far enough itself.
    _mm_prefetch(p + std::min(at + kPrefetchAhead, size - 1), _MM_HINT_T0);
    const char* const block = p + at;
    const __m512i bytes = _mm512_loadu_si512(block);
    const std::uint64_t c2 = bytesEqual(bytes, 0xC2);
    std::uint64_t specials = bytesEqual(bytes, '&') | bytesEqual(bytes, '<') |
                             bytesEqual(bytes, '>') |
                             (bytesEqual(bytes, 0xA0) & (c2 << 1 | endsInC2));
    endsInC2 = c2 >> 63;
    // Four specials a round, so that the usual block takes one round and no mispredicted branch.
    std::size_t done = 0;
    do {
      escapeNextSpecial(block, specials, done, out);
      escapeNextSpecial(block, specials, done, out);
      escapeNextSpecial(block, specials, done, out);
      escapeNextSpecial(block, specials, done, out);
    } while (specials != 0);
    escapeNextSpecial(block, specials, done, out);  // the rest of the block
  }
  // A no-break space whose C2 the blocks copied is escaped whole by the portable path.
  if (endsInC2 != 0 && at < size && p[at] == '\xA0') {
    --at;
    --out;
  }
  return escapeHtmlPortable(p + at, end, out);
}
#endif

}  // namespace quillbarn
