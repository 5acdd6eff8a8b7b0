#include "tools/crypto/aes/aes_cbc.h"

#include <algorithm>

namespace quillbarn {
namespace {

// OpenSSL counts in int: longer inputs go through in pieces of this size, a multiple of the block.
constexpr std::size_t kPiece = std::size_t{1} << 30;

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
  AesCbc cipher(key, iv, false);
  if (!cipher.ok()) return false;
  plaintext.resize(ciphertext.size() + AesCbc::kBlock);
  const long long body = cipher.update(ciphertext, plaintext.data());
  const long long last = body < 0 ? -1 : cipher.finish(plaintext.data() + body);
  plaintext.resize(last < 0 ? 0 : static_cast<std::size_t>(body + last));
  return last >= 0;
}

std::size_t aesCbcPaddingLength(std::string_view key, std::string_view lastTwo) {
  constexpr std::size_t kBlock = AesCbc::kBlock;
  AesCbc cipher(key, lastTwo.substr(0, kBlock), false, false);
  SecretString block;
  block.resize(2 * kBlock);
  if (!cipher.ok() ||
      cipher.update(lastTwo.substr(kBlock), block.data()) != static_cast<long long>(kBlock)) {
    return 0;
  }
  // 1 to 16 bytes, each holding their count.
  const auto padding = static_cast<unsigned char>(block.view()[kBlock - 1]);
  if (padding == 0 || padding > kBlock) return 0;
  const std::string_view last = block.view().substr(0, kBlock);
  const bool whole = std::all_of(last.end() - padding, last.end(), [padding](char c) {
    return static_cast<unsigned char>(c) == padding;
  });
  return whole ? padding : 0;
}

}  // namespace quillbarn
