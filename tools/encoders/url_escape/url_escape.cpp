#include "tools/encoders/url_escape/url_escape.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/text/utf8.h"
#include "tools/encoders/common/byte_find.h"
#include "tools/encoders/common/chunk_writer.h"
#include "tools/encoders/common/hex_digit.h"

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

}  // namespace

std::optional<std::string> encodeUrl(std::string_view input, TextSink& out) {
  if (!isValidUtf8(input)) return "编码失败";
  ChunkWriter writer(out);
  constexpr std::size_t kBlock = (ChunkWriter::kReserveLimit - 1) / 3;
  const auto* p = reinterpret_cast<const unsigned char*>(input.data());
  const auto* const end = p + input.size();
  while (p < end) {
    const std::size_t count = std::min<std::size_t>(kBlock, static_cast<std::size_t>(end - p));
    // Each byte writes four, of which the next byte overwrites what is not its own.
    char* const start = writer.reserve(3 * count + 1);
    char* o = start;
    for (const auto* const blockEnd = p + count; p < blockEnd; ++p) {
      const std::uint32_t encoded = kEncoded[*p];
      std::memcpy(o, &encoded, 4);
      o += encoded >> 24;
    }
    writer.commit(static_cast<std::size_t>(o - start));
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
    const char* stop = findAnyOf<'%'>(p, end);
    std::memcpy(o, p, static_cast<std::size_t>(stop - p));
    o += stop - p;
    if (stop == end) break;
    p = stop;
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
