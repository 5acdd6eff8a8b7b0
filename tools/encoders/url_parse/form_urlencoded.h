#pragma once

// application/x-www-form-urlencoded, as URLSearchParams reads a query and writes it back.

#include <string>
#include <string_view>
#include <vector>

namespace quillbarn {

struct QueryParam {
  std::string name;
  std::string value;
};

// The name-value pairs of `query` (without "?"): split on "&", "+" as a space, percent-decoded,
// UTF-8 decoded with U+FFFD for what is not UTF-8.
std::vector<QueryParam> parseFormUrlencoded(std::string_view query);

// "name=value&…", every byte outside the form set percent-encoded and spaces as "+". Names and
// values are WTF-8; a lone surrogate is written as U+FFFD.
std::string serializeFormUrlencoded(const std::vector<QueryParam>& params);

}  // namespace quillbarn
