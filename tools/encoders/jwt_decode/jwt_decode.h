#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"

namespace quillbarn {

// A time claim of the payload ("iat", "nbf" or "exp") whose value is a number: seconds since
// 1970 in UTC, as written.
struct TimeClaim {
  std::string name;
  std::string seconds;
};

// The header and payload of a token, each written as the JSON formatter writes JSON, and the
// payload's time claims in the order iat, nbf, exp.
struct DecodedJwt {
  std::string header;
  std::string payload;
  std::vector<TimeClaim> times;
};

// "JWT 解码": reads a JSON Web Token (three "."-separated parts, the first two base64url JSON),
// with or without the "Bearer " of an Authorization header before it. The signature is neither
// decoded nor checked. Returns the decoded parts or the tool's message.
Expected<DecodedJwt> decodeJwt(std::string_view input);

}  // namespace quillbarn
