#include "tools/encoders/url_escape/url_escape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/text/utf8.h"
#include "tools/encoders/common/byte_find.h"
#include "tools/encoders/common/chunk_writer.h"
#include "tools/encoders/common/hex_digit.h"
#include "tools/encoders/url_escape/percent_encode.h"

namespace quillbarn {
namespace {

// The byte of the escape "%XX" at `p`, or -1 when there is none.
int escapedByte(const char* p, const char* end) {
  if (end - p < 3 || *p != '%') return -1;
  const unsigned high = kHexDigitValue[static_cast<unsigned char>(p[1])];
  const unsigned low = kHexDigitValue[static_cast<unsigned char>(p[2])];
  return (high | low) > 15 ? -1 : static_cast<int>(high << 4 | low);
}

// A UTF-8 sequence that its lead byte starts (RFC 3629, section 4): its length and the range of
// its second byte, which rules out overlong forms, surrogates and values past U+10FFFF.
struct SequenceShape {
  int length;  // 0 when the byte starts no sequence
  int low;
  int high;
};

SequenceShape sequenceShape(int lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  return {0, 0, 0};
}

using PercentEncoder = char* (*)(const unsigned char*, const unsigned char*, char*);

PercentEncoder percentEncoder() {
#if QUILLBARN_HAVE_AVX512_PATH
  if (cpuHasAvx512()) return percentEncodeAvx512;
#endif
  return percentEncodePortable;
}

}  // namespace

std::optional<std::string> encodeUrl(std::string_view input, TextSink& out) {
  if (!isValidUtf8(input)) return "编码失败";
  auto* const encode = percentEncoder();
  ChunkWriter writer(out);
  // Whole blocks of the wide encoder in each piece, with room for every byte tripled.
  constexpr std::size_t kPiece = (ChunkWriter::kReserveLimit - kPercentEncodeSlack) / 3 / 64 * 64;
  const auto* p = reinterpret_cast<const unsigned char*>(input.data());
  const auto* const end = p + input.size();
  while (p < end) {
    const std::size_t count = std::min<std::size_t>(kPiece, static_cast<std::size_t>(end - p));
    char* const start = writer.reserve(3 * count + kPercentEncodeSlack);
    writer.commit(static_cast<std::size_t>(encode(p, p + count, start) - start));
    p += count;
  }
  return std::nullopt;
}

std::optional<std::string> decodeUrl(std::string_view input, TextSink& out) {
  constexpr const char* kMessage = "解码失败，输入可能不是有效的 URL 编码";
  // Decoding never lengthens the text; nothing reaches `out` unless all of it decodes.
  const auto decoded = std::make_unique_for_overwrite<char[]>(input.size());
  char* o = decoded.get();
  const char* p = input.data();
  const char* const end = p + input.size();
  while (true) {
    // Decoding writes no more than it reads: the copy's overshoot stays within `decoded`.
    const std::size_t plain = copyUntilAnyOf<'%'>(p, end, o);
    p += plain;
    o += plain;
    if (p == end) break;
    const int lead = escapedByte(p, end);
    if (lead < 0x80) {
      if (lead < 0) return kMessage;
      *o++ = static_cast<char>(lead);
      p += 3;
      continue;
    }
    const SequenceShape shape = sequenceShape(lead);
    if (shape.length == 0 || end - p < 3 * shape.length) return kMessage;
    *o++ = static_cast<char>(lead);
    for (int i = 1; i < shape.length; ++i) {
      const int byte = escapedByte(p + 3 * i, end);
      const int low = i == 1 ? shape.low : 0x80;
      const int high = i == 1 ? shape.high : 0xBF;
      if (byte < low || byte > high) return kMessage;
      *o++ = static_cast<char>(byte);
    }
    p += 3 * shape.length;
  }
  out.write(std::string_view(decoded.get(), static_cast<std::size_t>(o - decoded.get())));
  return std::nullopt;
}

}  // namespace quillbarn
