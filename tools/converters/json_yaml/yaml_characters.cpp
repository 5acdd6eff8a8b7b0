#include "tools/converters/json_yaml/yaml_characters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace quillbarn::json_yaml {
namespace {

// ASCII that YAML allows: tab, line feed, carriage return and everything from the space on.
constexpr std::array<bool, 256> kAllowedAscii = [] {
  std::array<bool, 256> allowed{};
  for (int byte = 0x20; byte < 0x80; ++byte) allowed[byte] = true;
  allowed['\t'] = allowed['\n'] = allowed['\r'] = true;
  return allowed;
}();

// Bytes of the well-formed UTF-8 sequence led by `p[0]` (RFC 3629), or 0 if there is none.
std::size_t sequenceLength(const unsigned char* p, std::size_t available) {
  const unsigned char lead = p[0];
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
    return 0;
  }
  if (available < length || p[1] < low || p[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Sixteen bytes at a time, in the compiler's portable vectors (SSE2, NEON).
using Bytes = unsigned char __attribute__((vector_size(16)));

// Whether any of the sixteen bytes at `p` is other than printable ASCII, tab, LF or CR.
bool needsALook(const unsigned char* p) {
  Bytes bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  const auto control = (bytes < 0x20) & (bytes != '\t') & (bytes != '\n') & (bytes != '\r');
  const auto odd = control | (bytes >= 0x80);
  std::uint64_t halves[2];
  std::memcpy(halves, &odd, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

std::optional<CharacterFault> findCharacterFault(std::string_view text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  for (const unsigned char* p = begin; p < end;) {
    // Printable ASCII makes up most of any text: pass sixteen such bytes at a time, and look
    // at the others one by one.
    if (end - p >= 16 && !needsALook(p)) {
      p += 16;
      continue;
    }
    const unsigned char* stop = p + std::min<std::ptrdiff_t>(16, end - p);
    while (p < stop && kAllowedAscii[*p]) ++p;
    if (p == stop) continue;
    const auto offset = static_cast<std::size_t>(p - begin);
    if (*p < 0x80) {
      char code[8];
      std::snprintf(code, sizeof code, "U+%04X", *p);
      return CharacterFault{offset, std::string("YAML 不允许出现控制字符 ") + code};
    }
    const std::size_t length = sequenceLength(p, static_cast<std::size_t>(end - p));
    if (length == 0) return CharacterFault{offset, "不是有效的 UTF-8 编码"};
    p += length;
  }
  return std::nullopt;
}

}  // namespace quillbarn::json_yaml
