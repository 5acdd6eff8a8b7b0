#pragma once

// "HTTP 状态码查询": the reason phrase, Chinese name, description and reference of every registered
// HTTP status code and of the common unofficial ones.

#include <string_view>

#include "core/failure.h"

namespace quillbarn {

struct HttpStatus {
  int code;
  std::string_view phrase;       // the English reason phrase
  std::string_view name;         // the Chinese name
  std::string_view description;  // the Chinese description
  std::string_view reference;    // the RFC that defines it, or who uses an unofficial code
  bool unofficial = false;       // not in the IANA registry
};

// Looks up what a number field holds: the integer at the start of `value` (sign and digits, as
// "200.9" reads 200 and "2e2" reads 2). Returns the entry or the tool's message.
Expected<HttpStatus> lookUpHttpStatus(std::string_view value);

}  // namespace quillbarn
