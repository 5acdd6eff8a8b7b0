/*
 * Computes digests through OpenSSL's EVP interface. hexDigest and hashText both run a Digest: the
 * constructor starts it, update() feeds it and hex() finishes it. A failure to start or to feed
 * clears working_, which hex() turns into the message. hashText also refuses an empty text and
 * passes its input through emitAsUtf8 first.
 */
#include "tools/generators/hash/hash.h"

#include <openssl/evp.h>

#include <array>

#include "core/text/utf8.h"

namespace quillbarn {
namespace {

constexpr const char* kDigestFailed = "哈希计算失败";

struct NamedAlgorithm {
  std::string_view name;
  HashAlgorithm algorithm;
};

constexpr std::array kAlgorithms = {
    NamedAlgorithm{"md5", HashAlgorithm::kMd5},
    NamedAlgorithm{"sha1", HashAlgorithm::kSha1},
    NamedAlgorithm{"sha256", HashAlgorithm::kSha256},
    NamedAlgorithm{"sha384", HashAlgorithm::kSha384},
    NamedAlgorithm{"sha512", HashAlgorithm::kSha512},
};

const EVP_MD* digestOf(HashAlgorithm algorithm) {
  switch (algorithm) {
    case HashAlgorithm::kMd5:
      return EVP_md5();
    case HashAlgorithm::kSha1:
      return EVP_sha1();
    case HashAlgorithm::kSha256:
      return EVP_sha256();
    case HashAlgorithm::kSha384:
      return EVP_sha384();
    case HashAlgorithm::kSha512:
      return EVP_sha512();
  }
  return nullptr;
}

}  // namespace

std::optional<HashAlgorithm> hashAlgorithmNamed(std::string_view name) {
  for (const NamedAlgorithm& entry : kAlgorithms) {
    if (entry.name == name) return entry.algorithm;
  }
  return std::nullopt;
}

std::string unknownHashAlgorithmMessage(std::string_view name) {
  return "不支持的哈希算法: " + std::string(name);
}

void Digest::FreeContext::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

// working_ uses context_, so context_ must stay declared first: members are initialised in the
// order of their declaration.
Digest::Digest(HashAlgorithm algorithm)
    : context_(EVP_MD_CTX_new()),
      working_(context_ && EVP_DigestInit_ex(context_.get(), digestOf(algorithm), nullptr) == 1) {}

void Digest::update(std::string_view bytes) {
  // Once working_ is false the && keeps it false, and no later piece reaches OpenSSL.
  working_ = working_ && EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1;
}

Expected<std::string> Digest::hex() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  // Finalising ends the computation, so hex() is called once, after the last piece. OpenSSL sets
  // `size` to the real length, 16 for MD5, which gives 32 characters.
  if (!working_ || EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1) {
    return failure(kDigestFailed);
  }
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * size);
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: 0x9F gives "9" (0x9F >> 4 is 9), then "f" (0x9F & 0xF is 15).
    text.push_back(kHexDigits[digest[i] >> 4]);
    text.push_back(kHexDigits[digest[i] & 0xF]);
  }
  return text;
}

Expected<std::string> hexDigest(HashAlgorithm algorithm, std::string_view bytes) {
  Digest digest(algorithm);
  digest.update(bytes);
  return digest.hex();
}

Expected<> hashText(std::string_view wtf8, HashAlgorithm algorithm, TextSink& out) {
  if (wtf8.empty()) return failure("请输入要计算哈希的文本");
  Digest digest(algorithm);
  // A digest depends only on the joined bytes, so it does not matter how the text is split into
  // runs.
  emitAsUtf8(wtf8, [&digest](std::string_view run) { digest.update(run); });
  const Expected<std::string> hex = digest.hex();
  if (!hex) return failure(hex.error());
  out.write(*hex);
  return {};
}

}  // namespace quillbarn
