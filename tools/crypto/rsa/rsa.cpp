#include "tools/crypto/rsa/rsa.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

#include "core/owned.h"
#include "core/text/base64.h"

namespace quillbarn {
namespace {

constexpr unsigned int kPublicExponent = 65537;
constexpr const char* kRsaFailed = "密钥生成失败";

using KeyContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using PrivateKeyInfo = Owned<PKCS8_PRIV_KEY_INFO, PKCS8_PRIV_KEY_INFO_free>;

Key generateKey(int bits) {
  const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1) return nullptr;
  std::size_t modulusBits = static_cast<std::size_t>(bits);
  unsigned int exponent = kPublicExponent;
  // The parameters hold the addresses of modulusBits and exponent, so both locals must stay alive
  // until EVP_PKEY_CTX_set_params has read them.
  const OSSL_PARAM parameters[] = {
      OSSL_PARAM_construct_size_t("bits", &modulusBits),
      OSSL_PARAM_construct_uint("e", &exponent),
      OSSL_PARAM_construct_end(),
  };
  if (EVP_PKEY_CTX_set_params(context.get(), parameters) != 1) return nullptr;
  EVP_PKEY* key = nullptr;
  if (EVP_PKEY_generate(context.get(), &key) != 1) return nullptr;
  return Key(key);
}

std::optional<std::string> publicKeyBase64(EVP_PKEY* key) {
  unsigned char* der = nullptr;
  // With der null, OpenSSL allocates the buffer itself, and it has to be freed here.
  const int length = i2d_PUBKEY(key, &der);
  if (length <= 0) return std::nullopt;
  std::string text = encodeBase64(std::string_view(reinterpret_cast<const char*>(der), length));
  OPENSSL_free(der);
  return text;
}

std::optional<SecretString> privateKeyBase64(EVP_PKEY* key) {
  const PrivateKeyInfo info(EVP_PKEY2PKCS8(key));
  if (!info) return std::nullopt;
  unsigned char* der = nullptr;
  const int length = i2d_PKCS8_PRIV_KEY_INFO(info.get(), &der);
  if (length <= 0) return std::nullopt;
  SecretString text(encodeBase64(std::string_view(reinterpret_cast<const char*>(der), length)));
  // These bytes are the unencrypted private key, so they are zeroed before the memory is released;
  // the public export makes do with a plain free.
  OPENSSL_clear_free(der, static_cast<std::size_t>(length));
  return text;
}

}  // namespace

// Takes long long so that a 64-bit argument is tested before it is narrowed to int.
bool isOfferedRsaSize(long long bits) { return bits == 1024 || bits == 2048 || bits == 4096; }

Expected<RsaKeyPair> generateRsaKeyPair(int bits) {
  if (!isOfferedRsaSize(bits)) return failure(kRsaFailed);
  const Key key = generateKey(bits);
  if (!key) return failure(kRsaFailed);
  std::optional<std::string> publicKey = publicKeyBase64(key.get());
  std::optional<SecretString> privateKey = privateKeyBase64(key.get());
  if (!publicKey || !privateKey) return failure(kRsaFailed);
  return RsaKeyPair{std::move(*publicKey), std::move(*privateKey)};
}

}  // namespace quillbarn
