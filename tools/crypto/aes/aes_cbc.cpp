#include "tools/crypto/aes/aes_cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace quillbarn {
namespace {

constexpr std::size_t kBlock = 16;

// OpenSSL counts in int: longer inputs go through in pieces of this size, a multiple of the block.
constexpr std::size_t kPiece = std::size_t{1} << 30;

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const EVP_CIPHER* cbcCipher(std::size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

// Starts a context for the key and IV; null when the key size is refused or the cipher fails.
CipherContext startCipher(std::string_view key, std::string_view iv, bool encrypt) {
  const EVP_CIPHER* cipher = cbcCipher(key.size());
  if (cipher == nullptr || iv.size() != kBlock) return nullptr;
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context ||
      EVP_CipherInit_ex2(context.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0,
                         nullptr) != 1) {
    return nullptr;
  }
  return context;
}

// Runs the whole input through the context into `out` (room for input + one block) and ends
// it; the number of bytes written, or -1 on failure.
long long runCipher(EVP_CIPHER_CTX* context, std::string_view in, unsigned char* out) {
  long long written = 0;
  for (std::size_t at = 0; at < in.size(); at += kPiece) {
    const std::string_view piece = in.substr(at, kPiece);
    int length = 0;
    if (EVP_CipherUpdate(context, out + written, &length,
                         reinterpret_cast<const unsigned char*>(piece.data()),
                         static_cast<int>(piece.size())) != 1) {
      return -1;
    }
    written += length;
  }
  int length = 0;
  if (EVP_CipherFinal_ex(context, out + written, &length) != 1) return -1;
  return written + length;
}

}  // namespace

bool aesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext,
                   std::string& ciphertext) {
  const CipherContext context = startCipher(key, iv, true);
  if (!context) return false;
  const std::size_t start = ciphertext.size();
  ciphertext.resize(start + plaintext.size() + kBlock);
  const long long written =
      runCipher(context.get(), plaintext, reinterpret_cast<unsigned char*>(&ciphertext[start]));
  if (written < 0) {
    ciphertext.resize(start);
    return false;
  }
  ciphertext.resize(start + static_cast<std::size_t>(written));
  return true;
}

bool aesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext,
                   SecretString& plaintext) {
  const CipherContext context = startCipher(key, iv, false);
  if (!context) return false;
  auto* out = reinterpret_cast<unsigned char*>(plaintext.resize(ciphertext.size() + kBlock));
  const long long written = runCipher(context.get(), ciphertext, out);
  if (written < 0) {
    plaintext.resize(0);
    return false;
  }
  plaintext.resize(static_cast<std::size_t>(written));
  return true;
}

}  // namespace quillbarn
