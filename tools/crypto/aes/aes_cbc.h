#pragma once

#include <string>
#include <string_view>

#include "tools/crypto/secret.h"

namespace quillbarn {

// AES-CBC (NIST SP 800-38A) with PKCS#7 padding (RFC 5652, 6.3) under raw key bytes: 16, 24 or
// 32 of them choose AES-128, AES-192 or AES-256; `iv` is 16 bytes. Both return false when the
// key size is refused or the cipher fails, which on decryption includes a wrong padding.

// Appends the ciphertext of `plaintext` to `ciphertext`.
bool aesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext,
                   std::string& ciphertext);

// Sets `plaintext` to the plaintext of `ciphertext`.
bool aesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext,
                   SecretString& plaintext);

}  // namespace quillbarn
