#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

// The header and payload of a token, each written as the JSON formatter writes JSON.
struct DecodedJwt {
  std::string header;
  std::string payload;
};

// "JWT 解码": reads a JSON Web Token (three "."-separated parts, the first two base64url JSON).
// The signature is neither decoded nor checked. Returns the decoded parts or the tool's message.
Expected<DecodedJwt> decodeJwt(std::string_view input);

}  // namespace quillbarn
