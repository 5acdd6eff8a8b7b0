// Verifies arbitrary bytes as a JSON Web Token: a message or a verdict, never a crash. The bytes
// before the first NUL are the key (a secret, a PEM key or a JWK, read as the key field is), the
// rest the token; without a NUL, all of it is the token under the secret "s".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/crypto/jwt_sign/jwt_sign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view token(reinterpret_cast<const char*>(data), size);
  std::string_view key = "s";
  if (const std::size_t nul = token.find('\0'); nul != std::string_view::npos) {
    key = token.substr(0, nul);
    token.remove_prefix(nul + 1);
  }
  if (const auto checks = quillbarn::verifyJwt(token, key, 1700000000)) {
    // A verdict names the algorithm it checked.
    if (checks->algorithm.empty()) std::abort();
    if (quillbarn::describeJwtChecks(*checks).empty()) std::abort();
  }
  return 0;
}
