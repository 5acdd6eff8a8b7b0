#pragma once

// Helpers for JSON string literals as the engine stores them: raw, validated source text that
// starts at its opening quote.

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbarn::json {

// Reads the four hex digits after "\u"; -1 if they are not four hex digits.
std::int32_t readHex4(const char* digits);

// The six characters of the escape \uXXXX for a UTF-16 code unit, hex digits in lower case.
void formatUnicodeEscape(std::uint32_t unit, char (&escape)[6]);

// Past the closing quote of the validated literal whose opening quote is at `quote`; sets
// `hasEscape` when the literal holds a backslash.
const char* stringLiteralEnd(const char* quote, bool& hasEscape);

// Appends the value of the validated literal at `quote` to `out` as WTF-8: a \u escape pair
// becomes one character, a lone surrogate its three-byte form.
void decodeStringLiteral(const char* quote, std::string& out);

// Appends `wtf8` between double quotes, escaped as the writer writes strings.
void appendQuoted(std::string_view wtf8, std::string& out);

// True when the three bytes at `p` (a lead byte 0xED) encode a UTF-16 surrogate.
inline bool isSurrogateSequence(const unsigned char* p) { return p[0] == 0xED && p[1] >= 0xA0; }

// The surrogate code unit encoded by the three bytes at `p`.
inline std::uint32_t surrogateValue(const unsigned char* p) {
  return 0xD000u | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
}

}  // namespace quillbarn::json
