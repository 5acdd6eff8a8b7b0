#include "tools/crypto/aes/aes_cbc.h"

#include <algorithm>

namespace quillbarn {
namespace {

// OpenSSL counts in int: longer inputs go through in pieces of this size, a multiple of the block.
constexpr std::size_t kPiece = std::size_t{1} << 30;

// Decryption in place goes in runs of this size, a multiple of the block that fits the cache.
constexpr std::size_t kCacheRun = 64 * 1024;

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

}  // namespace

AesCbc::AesCbc(std::string_view key, std::string_view iv, bool encrypt, bool padded) {
  const EVP_CIPHER* cipher = cbcCipher(key.size());
  if (cipher == nullptr || iv.size() != kBlock) return;
  context_.reset(EVP_CIPHER_CTX_new());
  if (!context_) return;
  const bool ready =
      EVP_CipherInit_ex2(context_.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0,
                         nullptr) == 1 &&
      EVP_CIPHER_CTX_set_padding(context_.get(), padded ? 1 : 0) == 1;
  if (!ready) context_.reset();
}

long long AesCbc::update(std::string_view in, char* out) {
  long long written = 0;
  for (std::size_t at = 0; at < in.size(); at += kPiece) {
    const std::string_view piece = in.substr(at, kPiece);
    int length = 0;
    if (EVP_CipherUpdate(context_.get(), reinterpret_cast<unsigned char*>(out + written), &length,
                         reinterpret_cast<const unsigned char*>(piece.data()),
                         static_cast<int>(piece.size())) != 1) {
      return -1;
    }
    written += length;
  }
  return written;
}

long long AesCbc::finish(char* out) {
  int length = 0;
  if (EVP_CipherFinal_ex(context_.get(), reinterpret_cast<unsigned char*>(out), &length) != 1) {
    return -1;
  }
  return length;
}

bool aesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext,
                   std::string& ciphertext) {
  AesCbc cipher(key, iv, true);
  if (!cipher.ok()) return false;
  const std::size_t start = ciphertext.size();
  ciphertext.resize(start + plaintext.size() + AesCbc::kBlock);
  const long long body = cipher.update(plaintext, &ciphertext[start]);
  const long long last = body < 0 ? -1 : cipher.finish(&ciphertext[start + body]);
  ciphertext.resize(last < 0 ? start : start + static_cast<std::size_t>(body + last));
  return last >= 0;
}

bool aesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext,
                   SecretString& plaintext) {
  char* data = plaintext.resize(ciphertext.size());
  std::copy(ciphertext.begin(), ciphertext.end(), data);
  const long long length = aesCbcDecryptInPlace(key, iv, data, ciphertext.size());
  plaintext.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
  return length >= 0;
}

long long aesCbcDecryptInPlace(std::string_view key, std::string_view iv, char* data,
                               std::size_t size,
                               const std::function<void(std::size_t)>& decrypted) {
  // Unpadded, the cipher keeps no block back, so every run can be decrypted where it lies.
  AesCbc cipher(key, iv, false, false);
  if (!cipher.ok() || size == 0 || size % AesCbc::kBlock != 0) return -1;
  for (std::size_t at = 0; at < size; at += kCacheRun) {
    const std::string_view run(data + at, std::min(kCacheRun, size - at));
    if (cipher.update(run, data + at) != static_cast<long long>(run.size())) return -1;
    if (decrypted) decrypted(at + run.size());
  }
  // PKCS#7: 1 to 16 bytes, each holding their count.
  const auto padding = static_cast<unsigned char>(data[size - 1]);
  if (padding == 0 || padding > AesCbc::kBlock) return -1;
  for (std::size_t i = size - padding; i < size; ++i) {
    if (static_cast<unsigned char>(data[i]) != padding) return -1;
  }
  return static_cast<long long>(size - padding);
}

}  // namespace quillbarn
