#pragma once

// Public keys given as a JSON Web Key (RFC 7517, RFC 7518 section 6, RFC 8037), as a token's
// issuer publishes them.

#include <openssl/evp.h>

#include <string_view>

#include "core/owned.h"

namespace quillbarn {

// An OpenSSL key, public or private.
using EvpKey = Owned<EVP_PKEY, EVP_PKEY_free>;

// The public key of a JWK object whose "kty" is "RSA" ("n", "e"), "EC" ("crv" P-256, "x", "y")
// or "OKP" ("crv" Ed25519 or Ed448, "x"); none when `text` is no such JWK.
EvpKey publicKeyFromJwk(std::string_view text);

}  // namespace quillbarn
