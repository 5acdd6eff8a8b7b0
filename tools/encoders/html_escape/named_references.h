#pragma once

#include <span>
#include <string_view>

namespace quillbarn {

// One entry of the HTML standard's table of named character references.
struct NamedReference {
  std::string_view name;   // without the "&"; ends with ";" except for the legacy names
  std::string_view value;  // UTF-8
};

// The whole table, sorted by name (byte order).
std::span<const NamedReference> namedReferences();

}  // namespace quillbarn
