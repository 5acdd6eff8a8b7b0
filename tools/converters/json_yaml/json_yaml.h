#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// Largest YAML text read: keeps the built JSON, aliases expanded, within the engine's limits.
inline constexpr std::size_t kMaxYamlInputBytes = std::size_t{512} << 20;

// "JSON <> YAML". jsonToYaml reads JSON strictly and writes it as block YAML that reads back as
// the same document; yamlToJson reads one YAML document and writes it as JSON indented by two
// spaces. Each returns the tool's message on failure, having written nothing.
Expected<> jsonToYaml(std::string_view input, TextSink& out);
Expected<> yamlToJson(std::string_view input, TextSink& out);

}  // namespace quillbarn
