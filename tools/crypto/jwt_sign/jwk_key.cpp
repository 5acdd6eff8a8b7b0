/*
 * Builds an OpenSSL public key from the text of a JWK. The object's string members go into a map,
 * and "kty" and "crv" then choose how the key is made: RSA and EC keys from a list of named
 * parameters, Edwards keys from their raw bytes. A problem at any step ends in a null key without
 * a reason. A missing or undecodable member turns into an empty string on the way, so each key
 * builder has to refuse empty values.
 */
#include "tools/crypto/jwt_sign/jwk_key.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>

#include <map>
#include <optional>
#include <string>

#include "core/json/json.h"
#include "core/text/base64.h"

namespace quillbarn {
namespace {

using Number = Owned<BIGNUM, BN_free>;
using ParamBuilder = Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>;
using Params = Owned<OSSL_PARAM, OSSL_PARAM_free>;
using KeyContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

// The string members of a JWK object; none when `text` is not a JSON object.
std::map<std::string, std::string, std::less<>> jwkMembers(std::string_view text) {
  // std::less<> allows lookups by string_view without building a string. Names and values are
  // copied, so the map does not depend on the parsed document, which ends with this function.
  std::map<std::string, std::string, std::less<>> members;
  const json::ParseResult parsed = json::parse(text);
  if (!parsed.ok() || parsed.document.root().kind() != json::Kind::kObject) return members;
  for (const json::Member& member : parsed.document.root().members()) {
    if (member.value.kind() != json::Kind::kString) continue;
    std::string keyScratch;
    std::string valueScratch;
    // When a name occurs twice, the later string value replaces the earlier one.
    members[std::string(member.key.string(keyScratch))] =
        std::string(member.value.string(valueScratch));
  }
  return members;
}

// The bytes of the base64url member `name`; empty when it is missing or not base64url.
std::string bytesOf(const std::map<std::string, std::string, std::less<>>& members,
                    std::string_view name) {
  const auto found = members.find(name);
  if (found == members.end()) return {};
  return decodeBase64Url(found->second).value_or("");
}

// Reads the bytes as a big-endian number: 01 00 01 gives 65537. No bytes give zero rather than
// null, which is why rsaKey tests for zero as well.
Number bigNumber(std::string_view bytes) {
  return Number(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()), nullptr));
}

// A key of `type` from the parameters `fill` puts into a builder.
template <typename Fill>
EvpKey keyFromParams(const char* type, Fill fill) {
  const ParamBuilder builder(OSSL_PARAM_BLD_new());
  if (!builder || !fill(builder.get())) return nullptr;
  // The builder keeps pointers to what was pushed until this call copies the values. Whatever
  // `fill` pushes must therefore outlive it; the callers hold their numbers and strings in locals
  // across the whole call.
  const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
  const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr));
  EVP_PKEY* key = nullptr;
  // The order matters: a null `params` or `context` stops the chain before OpenSSL gets to use it.
  if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
      EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
    return nullptr;
  }
  return EvpKey(key);
}

EvpKey rsaKey(const std::map<std::string, std::string, std::less<>>& members) {
  const Number n = bigNumber(bytesOf(members, "n"));
  const Number e = bigNumber(bytesOf(members, "e"));
  if (!n || !e || BN_is_zero(n.get()) || BN_is_zero(e.get())) return nullptr;
  return keyFromParams("RSA", [&](OSSL_PARAM_BLD* builder) {
    return OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n.get()) == 1 &&
           OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e.get()) == 1;
  });
}

// A coordinate as its 32 bytes: some JWK writers leave out its leading zero bytes.
std::optional<std::string> p256Coordinate(std::string bytes) {
  constexpr std::size_t kCoordinate = 32;
  if (bytes.empty() || bytes.size() > kCoordinate) return std::nullopt;
  // 31 bytes get one zero byte in front, which leaves the big-endian value unchanged. Unpadded,
  // the point built from it would be too short for its curve.
  return std::string(kCoordinate - bytes.size(), '\0') + bytes;
}

EvpKey p256Key(const std::map<std::string, std::string, std::less<>>& members) {
  const std::optional<std::string> x = p256Coordinate(bytesOf(members, "x"));
  const std::optional<std::string> y = p256Coordinate(bytesOf(members, "y"));
  if (!x || !y) return nullptr;
  // The uncompressed point: 0x04, then x and y.
  const std::string point = "\x04" + *x + *y;
  // The point has 1 + 32 + 32 = 65 bytes. "prime256v1" is OpenSSL's name for P-256, and the length
  // 0 makes OpenSSL measure that string itself.
  return keyFromParams("EC", [&](OSSL_PARAM_BLD* builder) {
    return OSSL_PARAM_BLD_push_utf8_string(builder, OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) ==
               1 &&
           OSSL_PARAM_BLD_push_octet_string(builder, OSSL_PKEY_PARAM_PUB_KEY, point.data(),
                                            point.size()) == 1;
  });
}

// OpenSSL checks the length against `type`: 32 bytes for Ed25519 and 57 for Ed448. Anything else,
// an empty `x` included, gives a null key; nothing is padded here.
EvpKey edwardsKey(int type, std::string_view x) {
  return EvpKey(EVP_PKEY_new_raw_public_key(
      type, nullptr, reinterpret_cast<const unsigned char*>(x.data()), x.size()));
}

}  // namespace

EvpKey publicKeyFromJwk(std::string_view text) {
  const auto members = jwkMembers(text);
  const auto kty = members.find("kty");
  if (kty == members.end()) return nullptr;
  const auto crv = members.find("crv");
  // A view into `members`, which lives until the function returns. A missing "crv" becomes an
  // empty curve, which matches none of the names below; RSA keys do not look at it.
  const std::string_view curve = crv == members.end() ? "" : std::string_view(crv->second);
  if (kty->second == "RSA") return rsaKey(members);
  if (kty->second == "EC" && curve == "P-256") return p256Key(members);
  if (kty->second == "OKP" && curve == "Ed25519") {
    return edwardsKey(EVP_PKEY_ED25519, bytesOf(members, "x"));
  }
  if (kty->second == "OKP" && curve == "Ed448") {
    return edwardsKey(EVP_PKEY_ED448, bytesOf(members, "x"));
  }
  return nullptr;
}

}  // namespace quillbarn
