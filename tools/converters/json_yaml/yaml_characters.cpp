#include "tools/converters/json_yaml/yaml_characters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/text/utf8.h"

namespace quillbarn::json_yaml {
namespace {

// ASCII that YAML allows: tab, line feed, carriage return and everything from the space on.
constexpr std::array<bool, 256> kAllowedAscii = [] {
  std::array<bool, 256> allowed{};
  for (int byte = 0x20; byte < 0x80; ++byte) allowed[byte] = true;
  allowed['\t'] = allowed['\n'] = allowed['\r'] = true;
  return allowed;
}();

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
    bool complete = false;
    p += utf8SequenceAt(p, end, complete);
    if (!complete) return CharacterFault{offset, "不是有效的 UTF-8 编码"};
  }
  return std::nullopt;
}

}  // namespace quillbarn::json_yaml
