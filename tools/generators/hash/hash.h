#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

struct evp_md_ctx_st;

namespace quillbarn {

enum class HashAlgorithm { kMd5, kSha1, kSha256, kSha384, kSha512 };

// The algorithm of an option value: "md5", "sha1", "sha256", "sha384" or "sha512".
std::optional<HashAlgorithm> hashAlgorithmNamed(std::string_view name);

// The message shown for an option value that names no algorithm.
std::string unknownHashAlgorithmMessage(std::string_view name);

// A digest fed in pieces, written as lower-case hexadecimal. A failure of the digest service on
// the way is kept and told by hex(), so that pieces can be fed without checking each.
class Digest {
 public:
  explicit Digest(HashAlgorithm algorithm);

  void update(std::string_view bytes);
  // The digest, or "哈希计算失败" when the digest service failed.
  Expected<std::string> hex();

 private:
  struct FreeContext {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, FreeContext> context_;
  bool working_;
};

// The digest of the bytes as they are.
Expected<std::string> hexDigest(HashAlgorithm algorithm, std::string_view bytes);

// The view's operation: the digest of a text (WTF-8, hashed as UTF-8 with each lone surrogate
// as U+FFFD), written to `out`; or the message for an empty text or a failed digest.
Expected<> hashText(std::string_view wtf8, HashAlgorithm algorithm, TextSink& out);

}  // namespace quillbarn
