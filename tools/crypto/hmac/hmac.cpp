/*
 * Computes HMACs through OpenSSL's EVP_MAC interface. The core routine takes a callable that feeds
 * it the message, so a message can arrive whole or in any number of runs. The text entry points
 * turn key and message into UTF-8 first and write hex, while the byte-level one uses its arguments
 * as they are and returns raw bytes. A failure is a nullopt at the byte level and becomes a
 * message for the user at the text level.
 */
#include "tools/crypto/hmac/hmac.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "core/owned.h"
#include "core/text/utf8.h"
#include "tools/crypto/secret.h"

namespace quillbarn {
namespace {

// `openssl` must be null-terminated: it is passed to OpenSSL with a length of 0, which makes
// OpenSSL measure it with strlen.
struct HashName {
  std::string_view shown;
  const char* openssl;
};

constexpr std::array kHashes = {
    HashName{"SHA-256", "SHA256"},
    HashName{"SHA-384", "SHA384"},
    HashName{"SHA-512", "SHA512"},
};

// The match is exact, so "sha256" and "SHA256" both give nullptr; the command line brings such
// spellings into the shown form before it asks.
const char* opensslDigest(std::string_view shown) {
  for (const HashName& hash : kHashes) {
    if (hash.shown == shown) return hash.openssl;
  }
  return nullptr;
}

using Mac = Owned<EVP_MAC, EVP_MAC_free>;
using MacContext = Owned<EVP_MAC_CTX, EVP_MAC_CTX_free>;

constexpr const char* kNoText = "请输入要计算的内容";

// OpenSSL takes a long message in any pieces; this keeps each well inside its counters.
constexpr std::size_t kPiece = std::size_t{1} << 30;

// Feeds the message through `update` and returns the MAC, or nullopt on failure.
template <typename Feed>
std::optional<std::string> runHmac(std::string_view hashName, std::string_view key, Feed&& feed) {
  const char* digest = opensslDigest(hashName);
  if (digest == nullptr) return std::nullopt;
  const Mac mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
  // A failed fetch leaves `mac` null and then `context` null too, so the one check below covers
  // both steps.
  const MacContext context(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
  if (!context) return std::nullopt;
  const OSSL_PARAM parameters[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(digest), 0),
      OSSL_PARAM_construct_end(),
  };
  // An empty key is a valid HMAC key; OpenSSL wants a non-null pointer for it.
  static const unsigned char kNoKeyBytes = 0;
  const auto* keyBytes =
      key.empty() ? &kNoKeyBytes : reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_MAC_init(context.get(), keyBytes, key.size(), parameters) != 1) return std::nullopt;
  bool updated = true;
  feed([&](std::string_view run) {
    // A run of 2^30 + 5 bytes goes in as pieces of 2^30 and 5, as substr stops at the end. After a
    // failed update the loop does nothing for later runs, but `feed` still reads its source to the
    // end.
    for (std::size_t at = 0; updated && at < run.size(); at += kPiece) {
      const std::string_view piece = run.substr(at, kPiece);
      updated = EVP_MAC_update(context.get(), reinterpret_cast<const unsigned char*>(piece.data()),
                               piece.size()) == 1;
    }
  });
  std::array<unsigned char, EVP_MAX_MD_SIZE> result{};
  std::size_t length = 0;
  // `length` becomes 32, 48 or 64 by hash; the buffer holds EVP_MAX_MD_SIZE bytes, enough for the
  // longest.
  if (!updated || EVP_MAC_final(context.get(), result.data(), &length, result.size()) != 1) {
    return std::nullopt;
  }
  // The length is given explicitly because a MAC may contain zero bytes.
  return std::string(reinterpret_cast<const char*>(result.data()), length);
}

std::string lowerHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    // char may be signed, and a negative value would index outside kDigits. As unsigned, 0xAB is
    // 171: 171 >> 4 is 10 ('a') and 171 & 15 is 11 ('b').
    const auto value = static_cast<unsigned char>(byte);
    hex.push_back(kDigits[value >> 4]);
    hex.push_back(kDigits[value & 15]);
  }
  return hex;
}

}  // namespace

bool isOfferedHmacHash(std::string_view name) { return opensslDigest(name) != nullptr; }

std::string_view hmacFallbackKey() { return QUILLBARN_HMAC_FALLBACK_KEY; }

std::optional<std::string> hmacBytes(std::string_view hashName, std::string_view key,
                                     std::string_view message) {
  return runHmac(hashName, key, [message](auto&& update) { update(message); });
}

Expected<> computeHmac(std::string_view hashName, std::string_view keyWtf8,
                       std::string_view textWtf8, TextSink& out) {
  if (textWtf8.empty()) return failure(kNoText);
  return computeHmacOfPieces(
      hashName, keyWtf8, [textWtf8](const auto& consume) { consume(textWtf8); }, out);
}

Expected<> computeHmacOfPieces(std::string_view hashName, std::string_view keyWtf8,
                               const TextPieces& text, TextSink& out) {
  const SecretString key = secretUtf8(keyWtf8.empty() ? hmacFallbackKey() : keyWtf8);
  // The message goes in as UTF-8 runs: a long text is never copied.
  Utf8Runs runs;
  // `finish` has to run inside the feed: runHmac finalizes the MAC as soon as the feed returns,
  // and nothing can be added after that.
  const std::optional<std::string> mac = runHmac(hashName, key.view(), [&](auto&& update) {
    text([&](std::string_view piece) { runs.add(piece, update); });
    runs.finish(update);
  });
  // Whether a text in pieces is empty is known only after they have been read, so this test
  // follows the computation. Nothing reaches `out` until both checks have passed.
  if (runs.length() == 0) return failure(kNoText);
  if (!mac) return failure("HMAC 计算失败");
  out.write(lowerHex(*mac));
  return {};
}

}  // namespace quillbarn
