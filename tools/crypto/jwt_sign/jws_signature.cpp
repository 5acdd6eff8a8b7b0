/*
 * Signs and verifies the input of a JSON Web Signature. Both directions look the algorithm up in
 * one table and answer HMAC directly; for the others they read the key, check that it fits and run
 * OpenSSL's one-shot digest calls. ECDSA needs a conversion, because OpenSSL works with DER while
 * JWS puts R and S side by side: it follows signing and precedes verifying. When verifying, a
 * signature that does not match is the value false, while a failure means that the algorithm, the
 * key or the set-up could not be used.
 */
#include "tools/crypto/jwt_sign/jws_signature.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <array>
#include <limits>
#include <optional>

#include "core/owned.h"
#include "core/text/whitespace.h"
#include "tools/crypto/hmac/hmac.h"
#include "tools/crypto/jwt_sign/jwk_key.h"
#include "tools/crypto/secret.h"

namespace quillbarn {
namespace {

using Bio = Owned<BIO, BIO_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using EcdsaSignature = Owned<ECDSA_SIG, ECDSA_SIG_free>;
using Number = Owned<BIGNUM, BN_free>;

// The key check, the digest set-up, the key message and both entry points branch on this, so a new
// family has to be considered in each of them.
enum class Family { kHmac, kRsa, kRsaPss, kEcdsa, kEdDsa };

// `digest` is a function pointer because EVP_sha256() can't be called in a constant expression,
// while its address can stand in the constexpr table.
struct Algorithm {
  std::string_view name;
  Family family;
  std::string_view hmacHash;  // for kHmac
  const EVP_MD* (*digest)();  // none for kHmac and kEdDsa
};

// The names in `hmacHash` must be spelled as the HMAC tool offers them, or hmacBytes returns
// nullopt and the operation fails. EdDSA has no digest because the scheme does its own hashing.
constexpr std::array<Algorithm, 7> kAlgorithms = {{
    {"HS256", Family::kHmac, "SHA-256", nullptr},
    {"HS384", Family::kHmac, "SHA-384", nullptr},
    {"HS512", Family::kHmac, "SHA-512", nullptr},
    {"RS256", Family::kRsa, "", EVP_sha256},
    {"PS256", Family::kRsaPss, "", EVP_sha256},
    {"ES256", Family::kEcdsa, "", EVP_sha256},
    {"EdDSA", Family::kEdDsa, "", nullptr},
}};

// ES256 signatures are R and S as 32 bytes each (RFC 7518 section 3.4).
constexpr int kP256Half = 32;

// The pointer refers to the static table, so callers may keep it. Names are compared exactly, case
// included.
const Algorithm* algorithmNamed(std::string_view name) {
  for (const Algorithm& algorithm : kAlgorithms) {
    if (algorithm.name == name) return &algorithm;
  }
  return nullptr;
}

// The PEM text with its body re-wrapped at 64 characters, so that a key pasted into a one-line
// field, its line breaks gone, still reads; empty when it is no PEM text.
SecretString rewrappedPem(std::string_view text) {
  constexpr std::string_view kBegin = "-----BEGIN ";
  constexpr std::string_view kDashes = "-----";
  SecretString pem;
  text = trimWhitespace(text);
  // Finds the dashes that close the header line. In "-----BEGIN PUBLIC KEY-----" the search starts
  // at 11 and stops at 21, so the body starts at 26.
  const std::size_t label =
      text.starts_with(kBegin) ? text.find(kDashes, kBegin.size()) : std::string_view::npos;
  const std::size_t footer = text.rfind("-----END ");
  // If the header lacks its closing dashes, the search finds those of the footer: `label` equals
  // `footer`, and footer - body would wrap around below. The size limit leaves room for the added
  // line breaks, so that the result's length still fits the int that readKey passes to OpenSSL.
  if (label == std::string_view::npos || footer == std::string_view::npos ||
      footer < label + kDashes.size() || text.size() > std::numeric_limits<int>::max() / 2) {
    return pem;
  }
  const std::size_t body = label + kDashes.size();
  pem.append(text.substr(0, body));
  std::size_t column = 0;
  for (const char c : text.substr(body, footer - body)) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    // Starts a line before characters 0, 64, 128 and so on, which also ends the header line. A
    // body of 100 characters becomes lines of 64 and 36.
    if (column++ % 64 == 0) pem.append("\n");
    pem.append(std::string_view(&c, 1));
  }
  pem.append("\n");
  pem.append(text.substr(footer));
  pem.append("\n");
  return pem;
}

// Never asks for the passphrase of an encrypted key: there is no one at a terminal to type it.
int noPassphrase(char*, int, int, void*) { return -1; }

// A private key, or for verifying a public key: its SubjectPublicKeyInfo, a certificate that
// holds it (as issuers publish keys), a JWK, or the private key itself.
EvpKey readKey(std::string_view text, bool isPrivate) {
  if (!isPrivate && trimWhitespace(text).starts_with('{')) return publicKeyFromJwk(text);
  const SecretString pem = rewrappedPem(text);
  if (pem.empty()) return nullptr;
  // What `reader` makes of the PEM text: the caller owns it.
  const auto read = [&pem](auto reader) {
    // The BIO reads straight from `pem` without copying, so `pem` has to outlive it. Each attempt
    // opens its own BIO, because a reader that fails has already used up the text.
    const Bio bio(BIO_new_mem_buf(pem.view().data(), static_cast<int>(pem.size())));
    return bio ? reader(bio.get(), nullptr, noPassphrase, nullptr) : nullptr;
  };
  // For a private key there is one attempt. For a public key the forms are tried in turn, and a
  // null result just leads to the next.
  if (isPrivate) return EvpKey(read(PEM_read_bio_PrivateKey));
  if (EvpKey key{read(PEM_read_bio_PUBKEY)}) return key;
  if (const Owned<X509, X509_free> certificate{read(PEM_read_bio_X509)}) {
    // X509_get_pubkey returns a reference of its own, so the key stays valid after the certificate
    // is freed.
    return EvpKey(X509_get_pubkey(certificate.get()));
  }
  return EvpKey(read(PEM_read_bio_PrivateKey));
}

// Checks the key's type before any signing or verifying, so that a key of the wrong kind gets the
// message about the needed key instead of a general failure. HMAC returns false here; both entry
// points have dealt with it before this call.
bool fits(const Algorithm& algorithm, EVP_PKEY* key) {
  switch (algorithm.family) {
    case Family::kRsa:
      return EVP_PKEY_is_a(key, "RSA");
    case Family::kRsaPss:
      // A key of type RSA-PSS is limited to PSS padding, so it is accepted here but not for PKCS#1
      // v1.5 above.
      return EVP_PKEY_is_a(key, "RSA") || EVP_PKEY_is_a(key, "RSA-PSS");
    case Family::kEcdsa: {
      std::array<char, 64> group{};
      std::size_t size = 0;
      // The order matters: only an EC key is asked for its group. `size` is the length of the name
      // without its terminating zero, which is what the comparison needs.
      return EVP_PKEY_is_a(key, "EC") &&
             EVP_PKEY_get_group_name(key, group.data(), group.size(), &size) == 1 &&
             std::string_view(group.data(), size) == "prime256v1";
    }
    case Family::kEdDsa:
      return EVP_PKEY_is_a(key, "ED25519") || EVP_PKEY_is_a(key, "ED448");
    case Family::kHmac:
      break;
  }
  return false;
}

std::string keyMessage(const Algorithm& algorithm, bool isPrivate) {
  // The last branch serves both RSA families, since RS256 and PS256 ask for the same kind of key.
  const std::string_view kind = algorithm.family == Family::kEcdsa   ? "P-256 EC"
                                : algorithm.family == Family::kEdDsa ? "Ed25519/Ed448"
                                                                     : "RSA";
  return std::string(algorithm.name) +
         (isPrivate ? " 需要 PEM 格式的 " : " 需要 PEM 或 JWK 格式的 ") + std::string(kind) +
         (isPrivate ? " 私钥" : " 公钥");
}

// A digest context set up for `algorithm` with `key`, signing or verifying.
DigestContext startDigest(const Algorithm& algorithm, EVP_PKEY* key, bool signing) {
  DigestContext context(EVP_MD_CTX_new());
  if (!context) return nullptr;
  EVP_PKEY_CTX* keyContext = nullptr;
  // OpenSSL requires a null digest for Ed25519 and Ed448 and refuses the set-up if one is given.
  const EVP_MD* digest = algorithm.digest ? algorithm.digest() : nullptr;
  const int started = signing
                          ? EVP_DigestSignInit(context.get(), &keyContext, digest, nullptr, key)
                          : EVP_DigestVerifyInit(context.get(), &keyContext, digest, nullptr, key);
  if (started != 1) return nullptr;
  // RSA keys get PKCS#1 v1.5 padding by default, so PSS has to be chosen after the init call and
  // before any data. The salt is as long as the digest: 32 bytes for SHA-256. `keyContext` belongs
  // to `context` and must not be freed here.
  if (algorithm.family == Family::kRsaPss &&
      (EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PSS_PADDING) != 1 ||
       EVP_PKEY_CTX_set_rsa_pss_saltlen(keyContext, RSA_PSS_SALTLEN_DIGEST) != 1)) {
    return nullptr;
  }
  return context;
}

// The JWS form of an ECDSA signature in DER, or nullopt when it is not one.
std::optional<std::string> rawFromDer(std::string_view der) {
  // d2i_ECDSA_SIG moves the pointer it is given, hence a separate variable.
  const auto* p = reinterpret_cast<const unsigned char*>(der.data());
  const EcdsaSignature signature(d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(der.size())));
  if (!signature) return std::nullopt;
  std::string raw(2 * kP256Half, '\0');
  auto* out = reinterpret_cast<unsigned char*>(raw.data());
  // Pads on the left to the full width: an R of 31 bytes gets one leading zero, so S always starts
  // at byte 32. A number too big for 32 bytes gives -1 and with it nullopt.
  if (BN_bn2binpad(ECDSA_SIG_get0_r(signature.get()), out, kP256Half) != kP256Half ||
      BN_bn2binpad(ECDSA_SIG_get0_s(signature.get()), out + kP256Half, kP256Half) != kP256Half) {
    return std::nullopt;
  }
  return raw;
}

// The DER form of a JWS ECDSA signature, or nullopt when it has the wrong size.
std::optional<std::string> derFromRaw(std::string_view raw) {
  // Only 64 bytes can be split into two halves of 32; the check also keeps the reads below within
  // `raw`.
  if (raw.size() != 2 * kP256Half) return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(raw.data());
  Number r(BN_bin2bn(in, kP256Half, nullptr));
  Number s(BN_bin2bn(in + kP256Half, kP256Half, nullptr));
  EcdsaSignature signature(ECDSA_SIG_new());
  // ECDSA_SIG_set0 takes over both numbers only when it succeeds. On failure `r` and `s` still own
  // them and free them; after success they must be released, or the numbers would be freed twice.
  if (!r || !s || !signature || ECDSA_SIG_set0(signature.get(), r.get(), s.get()) != 1) {
    return std::nullopt;
  }
  r.release();  // the signature owns them now
  s.release();
  unsigned char* der = nullptr;
  // With `der` null, OpenSSL allocates the buffer itself; the bytes are copied into `text` and the
  // buffer is freed below.
  const int size = i2d_ECDSA_SIG(signature.get(), &der);
  if (size <= 0) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(der), static_cast<std::size_t>(size));
  OPENSSL_free(der);
  return text;
}

}  // namespace

bool isOfferedJwsAlgorithm(std::string_view alg) { return algorithmNamed(alg) != nullptr; }

Expected<std::string> jwsSign(std::string_view alg, std::string_view key, std::string_view input) {
  const Algorithm* algorithm = algorithmNamed(alg);
  if (!algorithm) return failure("不支持的算法：" + std::string(alg));
  if (key.empty()) return failure("请输入密钥");
  if (algorithm->family == Family::kHmac) {
    // The temporary that secretUtf8 returns lives until the end of this statement, so its view is
    // valid throughout the call.
    std::optional<std::string> mac = hmacBytes(algorithm->hmacHash, secretUtf8(key).view(), input);
    if (!mac) return failure("签名失败");
    return *std::move(mac);
  }
  const EvpKey privateKey = readKey(key, true);
  if (!privateKey || !fits(*algorithm, privateKey.get())) {
    return failure(keyMessage(*algorithm, true));
  }
  const DigestContext context = startDigest(*algorithm, privateKey.get(), true);
  const auto* data = reinterpret_cast<const unsigned char*>(input.data());
  std::size_t size = 0;
  // A first call without a buffer only asks for the greatest possible size, which the second call
  // needs as its capacity.
  if (!context || EVP_DigestSign(context.get(), nullptr, &size, data, input.size()) != 1) {
    return failure("签名失败");
  }
  std::string signature(size, '\0');
  if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, data,
                     input.size()) != 1) {
    return failure("签名失败");
  }
  // A DER signature varies in length and is often shorter than the size first reported. Without
  // the cut, zero bytes would trail it.
  signature.resize(size);
  if (algorithm->family != Family::kEcdsa) return signature;
  std::optional<std::string> raw = rawFromDer(signature);
  if (!raw) return failure("签名失败");
  return *std::move(raw);
}

Expected<bool> jwsVerify(std::string_view alg, std::string_view key, std::string_view input,
                         std::string_view signature) {
  const Algorithm* algorithm = algorithmNamed(alg);
  if (!algorithm) return failure("不支持的算法：" + std::string(alg));
  if (key.empty()) return failure("请输入密钥");
  if (algorithm->family == Family::kHmac) {
    const std::optional<std::string> mac =
        hmacBytes(algorithm->hmacHash, secretUtf8(key).view(), input);
    if (!mac) return failure("验证失败");
    // The sizes are compared first because CRYPTO_memcmp reads mac->size() bytes from both sides.
    // Its running time does not depend on where the bytes differ.
    return mac->size() == signature.size() &&
           CRYPTO_memcmp(mac->data(), signature.data(), mac->size()) == 0;
  }
  const EvpKey publicKey = readKey(key, false);
  if (!publicKey || !fits(*algorithm, publicKey.get())) {
    return failure(keyMessage(*algorithm, false));
  }
  std::string checked(signature);
  if (algorithm->family == Family::kEcdsa) {
    std::optional<std::string> der = derFromRaw(signature);
    // A signature of the wrong length is one that does not match, not a failure.
    if (!der) return false;
    checked = *std::move(der);
  }
  const DigestContext context = startDigest(*algorithm, publicKey.get(), false);
  if (!context) return failure("验证失败");
  // Only 1 means a match. OpenSSL gives 0 for a mismatch and may give a negative number for an
  // error, and both become false.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(checked.data()),
                          checked.size(), reinterpret_cast<const unsigned char*>(input.data()),
                          input.size()) == 1;
}

}  // namespace quillbarn
