#include "tools/crypto/aes/aes.h"

#include <openssl/rand.h>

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

std::optional<std::string> encryptAes(std::string_view keyWtf8, std::string_view textWtf8,
                                      TextSink& out) {
  if (keyWtf8.empty()) return kNoKey;
  if (textWtf8.empty()) return "请输入要加密的文本";
  const SecretString key = deriveAesKey(keyWtf8);
  if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
    return "加密失败: 密钥为 " + std::to_string(key.size()) +
           " 字节，AES 密钥须为 16、24 或 32 字节";
  }
  std::string encrypted(kBlock, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(encrypted.data()), kBlock) != 1) {
    return "加密失败: 无法取得随机初始向量";
  }
  SecretString converted;
  const std::string_view plaintext = asUtf8(textWtf8, converted);
  if (!aesCbcEncrypt(key.view(), std::string_view(encrypted).substr(0, kBlock), plaintext,
                     encrypted)) {
    return "加密失败: 加密运算出错";
  }
  out.write(encodeBase64(encrypted));
  return std::nullopt;
}

std::optional<std::string> decryptAes(std::string_view keyWtf8, std::string_view encrypted,
                                      TextSink& out) {
  if (keyWtf8.empty()) return kNoKey;
  encrypted = trimWhitespace(encrypted);
  if (encrypted.empty()) return "请输入要解密的 Base64 数据";
  const std::optional<std::string> bytes = decodeBase64(encrypted);
  if (!bytes || bytes->size() < 2 * kBlock || bytes->size() % kBlock != 0) return kDecryptFailed;
  const std::string_view iv = std::string_view(*bytes).substr(0, kBlock);
  const std::string_view ciphertext = std::string_view(*bytes).substr(kBlock);
  SecretString plaintext;
  if (!aesCbcDecrypt(deriveAesKey(keyWtf8).view(), iv, ciphertext, plaintext)) {
    return kDecryptFailed;
  }
  decodeUtf8Lossy(plaintext.view(), out);
  return std::nullopt;
}

}  // namespace quillbarn
