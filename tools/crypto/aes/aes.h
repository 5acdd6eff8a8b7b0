#pragma once

// AES-CBC with PKCS#7 padding. The encrypted form is the Base64 text of a fresh random 16-byte
// IV followed by the ciphertext. The key is not stretched: the key text's first 16 UTF-16 code
// units, padded with U+0000, are encoded as UTF-8 and taken as the key bytes, so texts
// encrypted by earlier versions still decrypt.

#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"
#include "tools/crypto/secret.h"
#include "tools/crypto/utf8_pieces.h"

namespace quillbarn {

// The key bytes for the key text `keyWtf8` as typed: 16 to 48 of them.
SecretString deriveAesKey(std::string_view keyWtf8);

// Encrypts the UTF-8 form of `textWtf8` and writes the Base64 text; or fails with the message.
Expected<> encryptAes(std::string_view keyWtf8, std::string_view textWtf8, TextSink& out);

// encryptAes for a text that comes in pieces (quillbarn-cli reads a file in chunks): the Base64
// text is written as the pieces come.
Expected<> encryptAesOfPieces(std::string_view keyWtf8, const TextPieces& text, TextSink& out);

// Decrypts the Base64 text `encrypted` (white space around and inside is ignored) and writes the
// plaintext decoded as UTF-8 (malformed bytes become U+FFFD); or fails with the message.
Expected<> decryptAes(std::string_view keyWtf8, std::string_view encrypted, TextSink& out);

}  // namespace quillbarn
