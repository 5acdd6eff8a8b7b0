#pragma once

// "JWT 签名/验证": makes a JSON Web Token (RFC 7519) from a header and a payload, and checks one:
// its signature, and its "exp" and "nbf" claims against a given time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// The token of `header` (a JSON object whose "alg" names the algorithm) and `payload` (a JSON
// object), each written compact, signed under `key` (the secret for HS*, a PEM private key
// otherwise).
Expected<std::string> signJwt(std::string_view header, std::string_view payload,
                              std::string_view key);

// The outcome of each check; a claim the payload lacks has no outcome.
struct JwtChecks {
  std::string algorithm;
  bool signature = false;
  std::optional<bool> notExpired;  // "exp": now is before it
  std::optional<bool> started;     // "nbf": now is at or after it

  bool passed() const { return signature && notExpired.value_or(true) && started.value_or(true); }
};

// Checks `token` under `key` (the secret for HS*, a PEM or JWK public key otherwise) at `now`,
// seconds since 1970 in UTC. Fails with the message when the token cannot be read or the key does
// not fit its algorithm; a wrong signature or time is an outcome, not a failure.
Expected<JwtChecks> verifyJwt(std::string_view token, std::string_view key, std::int64_t now);

// The checks as the tool shows them, one a line after the verdict.
std::string describeJwtChecks(const JwtChecks& checks);

}  // namespace quillbarn
