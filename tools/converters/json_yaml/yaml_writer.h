#pragma once

#include <cstdint>

#include "core/json/json.h"
#include "core/text/text_sink.h"

namespace quillbarn::json_yaml {

// Why a JSON value cannot be written as YAML, or kWritable.
enum class YamlObstacleKind {
  kWritable,
  kLoneSurrogate,  // YAML text cannot carry one, neither raw nor escaped
  kTooLarge,       // the indentation alone would pass the limit
};

struct YamlObstacle {
  YamlObstacleKind kind;
  std::size_t offset;  // for kLoneSurrogate: where the string stands in the value's source
};

// Largest indentation written in all. It grows with depth, so a small but deeply nested
// document can need a text far larger than itself.
inline constexpr std::uint64_t kMaxYamlIndentationBytes = std::uint64_t{1} << 30;

// Checks, without writing, that writeYaml can write `value` within the limit.
YamlObstacle findYamlObstacle(json::Value value,
                              std::uint64_t maxIndentationBytes = kMaxYamlIndentationBytes);

// Writes a JSON value that findYamlObstacle found writable as block YAML: two spaces per level,
// "- " for items, a mapping or sequence inside an item begun on the item's line and followed by
// an empty line, "{}" and "[]" for empty containers, keys in the value's order, numbers exactly
// as written in the JSON text, and every string quoted as far as needed for any YAML 1.2 or 1.1
// reader to read it back unchanged. Every line ends with a line feed. Writes to `out` in chunks.
void writeYaml(json::Value value, TextSink& out);

}  // namespace quillbarn::json_yaml
