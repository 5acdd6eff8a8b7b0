#pragma once

// HMAC (RFC 2104, FIPS 198-1) with SHA-256, SHA-384 or SHA-512, shown as lower-case hex.

#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"
#include "tools/crypto/utf8_pieces.h"

namespace quillbarn {

// The hash functions the tool offers, by the names it shows ("SHA-256", ...).
bool isOfferedHmacHash(std::string_view name);

// The key used when the key field is empty: a setting of the build.
std::string_view hmacFallbackKey();

// Writes the HMAC of the UTF-8 form of `textWtf8` under the UTF-8 form of `keyWtf8` (or of the
// fallback key when it is empty) as lower-case hex; or fails with the message.
Expected<> computeHmac(std::string_view hashName, std::string_view keyWtf8,
                       std::string_view textWtf8, TextSink& out);

// computeHmac for a text that comes in pieces (quillbarn-cli reads a file in chunks).
Expected<> computeHmacOfPieces(std::string_view hashName, std::string_view keyWtf8,
                               const TextPieces& text, TextSink& out);

// The raw HMAC of `message` under `key` (bytes), or nullopt when the computation fails.
std::optional<std::string> hmacBytes(std::string_view hashName, std::string_view key,
                                     std::string_view message);

}  // namespace quillbarn
