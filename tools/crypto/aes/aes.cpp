#include "tools/crypto/aes/aes.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "core/text/base64.h"
#include "core/text/utf8_decode.h"
#include "core/text/whitespace.h"
#include "tools/crypto/aes/aes_cbc.h"

namespace quillbarn {
namespace {

constexpr std::size_t kKeyUnits = 16;
constexpr std::size_t kBlock = 16;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

constexpr const char* kNoKey = "请输入密钥";
constexpr const char* kNoText = "请输入要加密的文本";
constexpr const char* kCipherFailed = "加密失败: 加密运算出错";
constexpr const char* kDecryptFailed = "解密失败: 密钥错误或数据损坏";

// The byte length of the character that starts at `at`, and whether it is a lone surrogate
// (WTF-8 ED A0..BF xx). Bytes that start no character count as one character of their own.
std::size_t characterLength(std::string_view text, std::size_t at, bool& loneSurrogate) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > text.size()) length = 1;
  loneSurrogate = lead == 0xED && length == 3 && static_cast<unsigned char>(text[at + 1]) >= 0xA0;
  return length;
}

}  // namespace

SecretString deriveAesKey(std::string_view keyWtf8) {
  SecretString key;
  key.reserve(kKeyUnits * 3);
  std::size_t units = 0;
  std::size_t at = 0;
  while (units < kKeyUnits && at < keyWtf8.size()) {
    bool loneSurrogate = false;
    const std::size_t length = characterLength(keyWtf8, at, loneSurrogate);
    if (length == 4 && units == kKeyUnits - 1) {
      // The cut falls between the halves of a surrogate pair: the high half stays, alone.
      loneSurrogate = true;
    }
    key.append(loneSurrogate ? kReplacement : keyWtf8.substr(at, length));
    units += length == 4 && !loneSurrogate ? 2 : 1;
    at += length;
  }
  for (; units < kKeyUnits; ++units) key.append(std::string_view("\0", 1));
  return key;
}

Expected<> encryptAes(std::string_view keyWtf8, std::string_view textWtf8, TextSink& out) {
  if (keyWtf8.empty()) return failure(kNoKey);
  if (textWtf8.empty()) return failure(kNoText);
  return encryptAesOfPieces(
      keyWtf8, [textWtf8](const auto& consume) { consume(textWtf8); }, out);
}

Expected<> encryptAesOfPieces(std::string_view keyWtf8, const TextPieces& text, TextSink& out) {
  if (keyWtf8.empty()) return failure(kNoKey);
  const SecretString key = deriveAesKey(keyWtf8);
  if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
    return failure("加密失败: 密钥为 " + std::to_string(key.size()) +
                   " 字节，AES 密钥须为 16、24 或 32 字节");
  }
  std::string iv(kBlock, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kBlock) != 1) {
    return failure("加密失败: 无法取得随机初始向量");
  }
  AesCbc cipher(key.view(), iv, true);
  if (!cipher.ok()) return failure(kCipherFailed);
  // IV and ciphertext go out as they are made, from the text's UTF-8 runs (a lone surrogate
  // becomes U+FFFD); whatever does not make whole Base64 groups waits for the next run. Nothing
  // is written before the text's first byte. Once started, CBC encryption under a valid key has
  // no way to fail; the checks are for OpenSSL's sake.
  std::string pending = std::move(iv);
  bool failed = false;
  const auto encrypt = [&](std::string_view utf8) {
    const std::size_t start = pending.size();
    pending.resize(start + utf8.size() + kBlock);
    const long long written = cipher.update(utf8, &pending[start]);
    failed = failed || written < 0;
    pending.resize(start + static_cast<std::size_t>(std::max(written, 0LL)));
    const std::size_t whole = pending.size() / 3 * 3;
    out.write(encodeBase64(std::string_view(pending).substr(0, whole)));
    pending.erase(0, whole);
  };
  Utf8Runs runs;
  text([&](std::string_view piece) { runs.add(piece, encrypt); });
  runs.finish(encrypt);
  if (runs.length() == 0) return failure(kNoText);
  if (failed) return failure(kCipherFailed);
  const std::size_t start = pending.size();
  pending.resize(start + kBlock);
  const long long written = cipher.finish(&pending[start]);
  if (written < 0) return failure(kCipherFailed);
  pending.resize(start + static_cast<std::size_t>(written));
  out.write(encodeBase64(pending));
  return {};
}

Expected<> decryptAes(std::string_view keyWtf8, std::string_view encrypted, TextSink& out) {
  if (keyWtf8.empty()) return failure(kNoKey);
  encrypted = trimWhitespace(encrypted);
  if (encrypted.empty()) return failure("请输入要解密的 Base64 数据");
  // A first pass over the Base64 checks it and keeps the IV, the length and the last two blocks,
  // from which CBC decrypts the padding; so the key is known to be right before anything is
  // written, and the second pass decrypts piece by piece, with no buffer of the text's size.
  std::array<char, kBlock> iv{};
  std::array<char, 2 * kBlock> lastTwo{};
  std::size_t size = 0;
  const bool base64 = decodeBase64InPieces(encrypted, [&](std::string_view piece) {
    if (size < kBlock) {
      const std::size_t take = std::min(kBlock - size, piece.size());
      std::copy_n(piece.begin(), take, iv.begin() + static_cast<std::ptrdiff_t>(size));
    }
    size += piece.size();
    const std::size_t kept = std::min(piece.size(), lastTwo.size());
    std::shift_left(lastTwo.begin(), lastTwo.end(), static_cast<std::ptrdiff_t>(kept));
    std::copy(piece.end() - kept, piece.end(), lastTwo.end() - kept);
  });
  if (!base64 || size < 2 * kBlock || size % kBlock != 0) return failure(kDecryptFailed);
  const SecretString key = deriveAesKey(keyWtf8);
  const std::size_t padding = aesCbcPaddingLength(key.view(), {lastTwo.data(), lastTwo.size()});
  AesCbc cipher(key.view(), {iv.data(), iv.size()}, false, false);
  if (padding == 0 || !cipher.ok()) return failure(kDecryptFailed);

  std::size_t unwritten = size - kBlock - padding;
  std::size_t ivLeft = kBlock;
  SecretString plaintext;
  Utf8LossyDecoder text(out);
  bool failed = false;
  decodeBase64InPieces(encrypted, [&](std::string_view piece) {
    const std::size_t ivPart = std::min(ivLeft, piece.size());
    piece.remove_prefix(ivPart);
    ivLeft -= ivPart;
    if (piece.empty() || failed) return;
    if (plaintext.size() < piece.size() + kBlock) plaintext.resize(piece.size() + kBlock);
    const long long written = cipher.update(piece, plaintext.data());
    failed = written < 0;
    const std::size_t take = std::min(unwritten, static_cast<std::size_t>(std::max(written, 0LL)));
    text.write(plaintext.view().substr(0, take));
    unwritten -= take;
  });
  text.finish();
  // Under a key that decrypted the last block, CBC decryption has no way to fail; the check is
  // for OpenSSL's sake.
  if (failed) return failure(kDecryptFailed);
  return {};
}

}  // namespace quillbarn
