#include "core/text/utf8_decode.h"

#include <cstdint>
#include <cstring>

#include "core/text/utf8.h"

namespace quillbarn {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// How many bytes at `p` belong to one character: all of it when well-formed, otherwise the
// maximal ill-formed prefix (at least the lead byte), which stands for one U+FFFD. `complete`
// tells which of the two it is.
std::size_t sequenceLength(const unsigned char* p, const unsigned char* end, bool& complete) {
  const unsigned char lead = *p;
  // The allowed range of the second byte depends on the lead (RFC 3629, section 4).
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
    complete = false;
    return 1;
  }
  std::size_t valid = 1;
  if (p + 1 < end && p[1] >= low && p[1] <= high) {
    valid = 2;
    while (valid < length && p + valid < end && (p[valid] & 0xC0) == 0x80) ++valid;
  }
  complete = valid == length;
  return valid;
}

}  // namespace

void decodeUtf8Lossy(std::string_view bytes, TextSink& out) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = begin + bytes.size();
  const auto* p = begin;
  const auto* run = begin;  // start of the well-formed text not yet written
  const auto flush = [&](const unsigned char* upTo) {
    if (upTo > run) out.write(bytes.substr(static_cast<std::size_t>(run - begin), upTo - run));
  };
  while (p < end) {
    p = skipAscii(p, end);
    if (p == end) break;
    if (*p < 0x80) {
      ++p;
      continue;
    }
    // Two-byte characters and three-byte ones with no special second byte (most of CJK) are
    // well-formed exactly when their continuation bytes are.
    if (*p >= 0xC2 && *p <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
      p += 2;
      continue;
    }
    if (*p >= 0xE1 && *p <= 0xEF && *p != 0xED && end - p >= 3 && (p[1] & 0xC0) == 0x80 &&
        (p[2] & 0xC0) == 0x80) {
      p += 3;
      continue;
    }
    bool complete = false;
    const std::size_t length = sequenceLength(p, end, complete);
    if (!complete) {
      flush(p);
      out.write(kReplacement);
      run = p + length;
    }
    p += length;
  }
  flush(end);
}

}  // namespace quillbarn
