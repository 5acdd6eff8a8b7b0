#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/failure.h"
#include "core/text/text_sink.h"
#include "tools/generators/secure_random.h"

namespace quillbarn {

struct UuidFormat {
  bool uppercase = false;
  bool hyphens = true;
};

// A version-4 UUID (RFC 9562) made from 16 random bytes: the version nibble becomes 4 and the
// variant bits 10, the other 122 bits stay as drawn. Written as hexadecimal digits in groups of
// 8, 4, 4, 4 and 12, joined by "-" unless `format.hyphens` is off.
std::string formatUuid(std::array<unsigned char, 16> random, UuidFormat format);

// `count` fresh UUIDs, each followed by a line feed; or the message when the source fails.
Expected<> writeUuids(std::uint64_t count, UuidFormat format, RandomBytes& random, TextSink& out);

}  // namespace quillbarn
