#pragma once

#include <cstddef>
#include <string>

#include "core/json/json.h"

namespace quillbarn::json_yaml {

enum class YamlWriteStatus { kOk, kLoneSurrogate, kTooLarge };

// Largest YAML text written. Indentation grows with depth, so a small but deeply nested
// document can need a text far larger than itself.
inline constexpr std::size_t kMaxYamlOutputBytes = std::size_t{1} << 30;

// Writes a JSON value as block YAML: two spaces per level, "- " for items, a mapping or sequence
// inside an item begun on the item's line and followed by an empty line, "{}" and "[]" for empty
// containers, keys in the value's order, numbers exactly as written in the JSON text, and every
// string quoted as far as needed for any YAML 1.2 reader to read it back unchanged. Every line
// ends with a line feed. Appends to `out`; stops, with `out` holding part of the text, at a lone
// surrogate (YAML cannot carry one) or once `out` grows past `maxOutputBytes`.
YamlWriteStatus writeYaml(json::Value value, std::string& out,
                          std::size_t maxOutputBytes = kMaxYamlOutputBytes);

}  // namespace quillbarn::json_yaml
