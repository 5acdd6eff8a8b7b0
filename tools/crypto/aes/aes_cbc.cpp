/*
 * Wraps OpenSSL's EVP cipher interface as a stream: the constructor sets up a context, update
 * passes data through it and finish settles the last block. A null context is the one sign of a
 * failed setup, so ok() must be checked before update or finish. The functions below the class run
 * one message through such a stream and join the two byte counts into the final size.
 */
#include "tools/crypto/aes/aes_cbc.h"

namespace quillbarn {
namespace {

// OpenSSL counts in int: longer inputs go through in pieces of this size, a multiple of the block.
constexpr std::size_t kPiece = std::size_t{1} << 30;

// The key's length alone picks the AES variant; nullptr makes the constructor refuse the key.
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
  // OpenSSL gets bare pointers without lengths, so both sizes must be right before it reads from
  // them.
  if (cipher == nullptr || iv.size() != kBlock) return;
  context_.reset(EVP_CIPHER_CTX_new());
  if (!context_) return;
  const bool ready =
      EVP_CipherInit_ex2(context_.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0,
                         nullptr) == 1 &&
      EVP_CIPHER_CTX_set_padding(context_.get(), padded ? 1 : 0) == 1;
  // A half-prepared context is dropped, so that ok() reports the failure.
  if (!ready) context_.reset();
}

long long AesCbc::update(std::string_view in, char* out) {
  long long written = 0;
  // Empty input makes no call and returns 0. substr shortens the last piece, so each length fits
  // in an int.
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
  // The cipher has taken its copy of the IV by now, so `iv` may view `ciphertext` itself, although
  // this resize can move the buffer. `plaintext` may not, because it is read afterwards. The extra
  // block is room for the padding: 16 bytes of text become 32.
  ciphertext.resize(start + plaintext.size() + AesCbc::kBlock);
  const long long body = cipher.update(plaintext, &ciphertext[start]);
  const long long last = body < 0 ? -1 : cipher.finish(&ciphertext[start + body]);
  // Cuts the spare room off, or on failure everything appended here, leaving the caller's earlier
  // bytes as they were.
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
  // On failure nothing partly decrypted is left to the caller.
  plaintext.resize(last < 0 ? 0 : static_cast<std::size_t>(body + last));
  return last >= 0;
}

std::size_t aesCbcPaddingLength(std::string_view key, std::string_view lastTwo) {
  constexpr std::size_t kBlock = AesCbc::kBlock;
  if (lastTwo.size() != 2 * kBlock) return 0;
  // The padded cipher holds the last block back and checks its padding at the end: what it keeps
  // of the block tells the padding's length.
  AesCbc cipher(key, lastTwo.substr(0, kBlock), false);
  if (!cipher.ok()) return 0;
  SecretString block;
  block.resize(2 * kBlock);
  const long long body = cipher.update(lastTwo.substr(kBlock), block.data());
  const long long last = body < 0 ? -1 : cipher.finish(block.data() + body);
  // With right padding, update gives 0 bytes and finish 16 less the padding: 5 bytes of text mean
  // a padding of 11. A block of padding alone gives 16, so 0 is free to mean failure.
  return last < 0 ? 0 : kBlock - static_cast<std::size_t>(body + last);
}

}  // namespace quillbarn
