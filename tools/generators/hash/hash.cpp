/*
 * Computes message digests through OpenSSL's EVP interface and gives them as lower-case hex. An
 * option name is looked up in a table to get an enum value, a Digest built from that value takes
 * bytes in any number of pieces, and hex() closes the computation. hexDigest feeds the bytes
 * unchanged, whereas hashText first passes its text through emitAsUtf8 and turns a CommandError
 * into a returned message.
 */
#include "tools/generators/hash/hash.h"

#include <openssl/evp.h>

#include <array>

#include "core/command.h"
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

// OpenSSL's EVP digest calls return 1 for success, so anything else becomes a CommandError.
void check(int status) {
  if (status != 1) throw CommandError(kDigestFailed);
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

Digest::Digest(HashAlgorithm algorithm) : context_(EVP_MD_CTX_new()) {
  if (!context_) throw CommandError(kDigestFailed);
  check(EVP_DigestInit_ex(context_.get(), digestOf(algorithm), nullptr));
}

void Digest::update(std::string_view bytes) {
  check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
}

// Finalises the context, so it ends the sequence: no update() or second hex() may follow on the
// same Digest.
std::string Digest::hex() {
  // The buffer has room for the longest digest; size then receives the real length, 16 bytes for
  // MD5 and so 32 hex digits.
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  check(EVP_DigestFinal_ex(context_.get(), digest.data(), &size));
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * size);
  for (unsigned int i = 0; i < size; ++i) {
    // The high four bits go first, so the byte 0x9A becomes "9a".
    text.push_back(kHexDigits[digest[i] >> 4]);
    text.push_back(kHexDigits[digest[i] & 0xF]);
  }
  return text;
}

std::string hexDigest(HashAlgorithm algorithm, std::string_view bytes) {
  Digest digest(algorithm);
  digest.update(bytes);
  return digest.hex();
}

std::optional<std::string> hashText(std::string_view wtf8, HashAlgorithm algorithm, TextSink& out) {
  if (wtf8.empty()) return "请输入要计算哈希的文本";
  try {
    Digest digest(algorithm);
    emitAsUtf8(wtf8, [&digest](std::string_view run) { digest.update(run); });
    // hex() runs before write(), so a digest that fails leaves the sink untouched.
    out.write(digest.hex());
    return std::nullopt;
  } catch (const CommandError& error) {
    return error.what();
  }
}

}  // namespace quillbarn
