// Decodes arbitrary bytes as a JSON Web Token: a message or two JSON texts, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "tools/encoders/jwt_decode/jwt_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto token = quillbarn::decodeJwt(text)) {
    // What is shown must itself be JSON.
    if (!quillbarn::json::parse(token->header).ok()) std::abort();
    if (!quillbarn::json::parse(token->payload).ok()) std::abort();
  }
  return 0;
}
