#pragma once

// The signatures of JSON Web Signature (RFC 7518 section 3, RFC 8037): HMAC with a secret, RSA
// PKCS#1 v1.5 and PSS, ECDSA P-256 and EdDSA with a PEM key.

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// "HS256", "HS384", "HS512", "RS256", "PS256", "ES256" and "EdDSA".
bool isOfferedJwsAlgorithm(std::string_view alg);

// The signature of `input` by `alg` under `key`: the secret for HS*, a PEM private key
// otherwise (line breaks inside it may be lost, as a one-line field loses them).
Expected<std::string> jwsSign(std::string_view alg, std::string_view key, std::string_view input);

// Whether `signature` is the signature of `input` by `alg` under `key`: the secret for HS*, a
// PEM or JWK public key (or a PEM certificate or private key holding it) otherwise. Fails when the
// key does not fit the algorithm.
Expected<bool> jwsVerify(std::string_view alg, std::string_view key, std::string_view input,
                         std::string_view signature);

}  // namespace quillbarn
