#pragma once

// The Base64 rules that every tool shares: the standard alphabet (RFC 4648 section 4) with "="
// padding and no line breaks for encoding, and forgiving decoding: ASCII white space (tab, line
// feed, form feed, carriage return, space) is skipped, padding is optional but, where it stands,
// must complete a group of four, and leftover bits at the end are dropped.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillbarn {

std::string encodeBase64(std::string_view bytes);

// Characters encodeBase64 writes for `bytes`: four per three bytes, the last group padded.
constexpr std::size_t encodedBase64Size(std::size_t bytes) { return (bytes + 2) / 3 * 4; }

// Writes the encoding of `bytes` to `out`, which has room for encodedBase64Size(bytes.size()).
// Encoding a long text piece by piece, three bytes a multiple of each piece, gives the same text.
void encodeBase64To(std::string_view bytes, char* out);

// The bytes `text` stands for, or nullopt when it is not Base64 by the forgiving rules.
std::optional<std::string> decodeBase64(std::string_view text);

// The same bytes handed to `consume` piece by piece from a buffer that fits the processor's
// cache, so that a long text needs no buffer of its decoded size. Returns false when `text` is
// not Base64; `consume` may have had the beginning by then, so a caller that must refuse before
// writing anything goes through the text twice.
bool decodeBase64InPieces(std::string_view text,
                          const std::function<void(std::string_view)>& consume);

// base64url (RFC 4648 section 5), as JSON Web Tokens write it: "-" and "_" for "+" and "/", no
// padding.
std::string encodeBase64Url(std::string_view bytes);

// The bytes a base64url text stands for by the forgiving rules above, the standard alphabet's
// "+" and "/" accepted too; nullopt when it is not Base64.
std::optional<std::string> decodeBase64Url(std::string_view text);

}  // namespace quillbarn
