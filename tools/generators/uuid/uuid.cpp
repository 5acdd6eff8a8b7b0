#include "tools/generators/uuid/uuid.h"

#include <algorithm>

namespace quillbarn {
namespace {

// 32 digits and 4 hyphens, without a terminating zero.
constexpr std::size_t kLongestUuid = 36;

// Writes the UUID at `out` and returns its length.
std::size_t writeUuid(std::array<unsigned char, 16> bytes, UuidFormat format, char* out) {
  // Clears the upper half and sets it to 4, so CD becomes 4D. For byte 8 only the top two bits are
  // replaced, so FF becomes BF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  const char* digits = format.uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
  char* at = out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The hyphens go in front of these bytes: 4, 2, 2, 2 and 6 bytes make groups of 8, 4, 4, 4 and
    // 12 digits.
    if (format.hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) *at++ = '-';
    *at++ = digits[bytes[i] >> 4];
    *at++ = digits[bytes[i] & 0xF];
  }
  return static_cast<std::size_t>(at - out);
}

}  // namespace

std::string formatUuid(std::array<unsigned char, 16> random, UuidFormat format) {
  char text[kLongestUuid];
  return std::string(text, writeUuid(random, format, text));
}

Expected<> writeUuids(std::uint64_t count, UuidFormat format, RandomBytes& random, TextSink& out) {
  // Written in batches: one sink call per UUID would cost more than making it.
  constexpr std::size_t kBatch = 1024;
  std::string batch;
  batch.resize(kBatch * (kLongestUuid + 1));
  while (count > 0) {
    const std::size_t now = static_cast<std::size_t>(std::min<std::uint64_t>(count, kBatch));
    std::array<unsigned char, 16 * kBatch> bytes;
    if (Expected<> filled = random.fill(std::span(bytes).first(16 * now)); !filled) return filled;
    std::size_t used = 0;
    for (std::size_t i = 0; i < now; ++i) {
      std::array<unsigned char, 16> one;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(16 * i), 16, one.begin());
      used += writeUuid(one, format, batch.data() + used);
      batch[used++] = '\n';
    }
    out.write(std::string_view(batch).substr(0, used));
    count -= now;
  }
  return {};
}

}  // namespace quillbarn
