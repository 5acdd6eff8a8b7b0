#pragma once

#include <openssl/evp.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/owned.h"
#include "tools/crypto/secret.h"

namespace quillbarn {

// AES-CBC (NIST SP 800-38A) with PKCS#7 padding (RFC 5652, 6.3) under raw key bytes: 16, 24 or
// 32 of them choose AES-128, AES-192 or AES-256; the IV is 16 bytes.
class AesCbc {
 public:
  static constexpr std::size_t kBlock = 16;

  // A cipher for the key and IV; ok() is false when the key size is refused or OpenSSL fails.
  // With `padded` false the cipher only transforms whole blocks and leaves padding to the caller.
  AesCbc(std::string_view key, std::string_view iv, bool encrypt, bool padded = true);
  bool ok() const { return context_ != nullptr; }

  // Runs `in` through the cipher into `out`, which has room for in.size() + kBlock bytes (`out`
  // may be `in` itself). Returns the number of bytes written, or -1 on failure.
  long long update(std::string_view in, char* out);
  // Ends the stream: writes the last block (at most kBlock bytes) and returns their number, or
  // -1 on failure, which on decryption includes a wrong padding.
  long long finish(char* out);

 private:
  Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context_;
};

// The whole of a message at once; false when the key size is refused or the cipher fails.
// Appends the ciphertext of `plaintext` to `ciphertext`.
bool aesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext,
                   std::string& ciphertext);
// Sets `plaintext` to the plaintext of `ciphertext`.
bool aesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext,
                   SecretString& plaintext);

// The length of the PKCS#7 padding of a message whose last two ciphertext blocks (for a message
// of one block, the IV and that block) are `lastTwo`: CBC decrypts the last block from these
// alone. 0 when the key is refused or the padding is wrong.
std::size_t aesCbcPaddingLength(std::string_view key, std::string_view lastTwo);

}  // namespace quillbarn
