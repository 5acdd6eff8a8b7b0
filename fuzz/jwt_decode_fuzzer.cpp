// Decodes arbitrary bytes as a JSON Web Token: a message or two JSON texts, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/json.h"
#include "tools/encoders/jwt_decode/jwt_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = quillbarn::decodeJwt(text);
  if (const auto* token = std::get_if<quillbarn::DecodedJwt>(&result)) {
    // What is shown must itself be JSON.
    if (!quillbarn::json::parse(token->header).ok()) std::abort();
    if (!quillbarn::json::parse(token->payload).ok()) std::abort();
  }
  return 0;
}
