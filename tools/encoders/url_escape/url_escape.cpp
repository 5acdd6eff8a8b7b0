#include "tools/encoders/url_escape/url_escape.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/text/utf8.h"
#include "tools/encoders/common/byte_find.h"
#include "tools/encoders/common/chunk_writer.h"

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

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte of the escape "%XX" at `at`, or -1 when there is none.
int escapedByte(std::string_view text, std::size_t at) {
  if (at + 3 > text.size() || text[at] != '%') return -1;
  const int high = hexValue(text[at + 1]);
  const int low = hexValue(text[at + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// How many bytes the UTF-8 sequence that `lead` starts has, or 0 when it starts none.
std::size_t sequenceLength(unsigned lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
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
  StringSink decoded;  // nothing reaches `out` unless the whole text decodes
  {
    ChunkWriter writer(decoded);
    std::size_t at = 0;
    while (true) {
      const char* stop = findAnyOf<'%'>(input.data() + at, input.data() + input.size());
      const auto next = static_cast<std::size_t>(stop - input.data());
      writer.append(input.substr(at, next - at));
      if (next == input.size()) break;
      const int lead = escapedByte(input, next);
      if (lead < 0) return kMessage;
      const std::size_t length = sequenceLength(static_cast<unsigned>(lead));
      if (length == 0) return kMessage;
      char sequence[4] = {static_cast<char>(lead)};
      for (std::size_t i = 1; i < length; ++i) {
        const int byte = escapedByte(input, next + 3 * i);
        if (byte < 0) return kMessage;
        sequence[i] = static_cast<char>(byte);
      }
      if (!isValidUtf8(std::string_view(sequence, length))) return kMessage;
      writer.append(std::string_view(sequence, length));
      at = next + 3 * length;
    }
  }
  out.write(decoded.text);
  return std::nullopt;
}

}  // namespace quillbarn
