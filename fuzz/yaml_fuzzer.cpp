// Reads arbitrary bytes as YAML. Whatever is accepted must be JSON that writes as YAML and reads
// back as the same JSON; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/text_sink.h"
#include "tools/converters/json_yaml/json_yaml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::StringSink json;
  if (!quillbarn::yamlToJson(text, json)) return 0;
  // A lone surrogate (from a JSON escape) is the one thing YAML cannot carry.
  quillbarn::StringSink yaml;
  if (!quillbarn::jsonToYaml(json.text, yaml)) return 0;
  quillbarn::StringSink again;
  if (!quillbarn::yamlToJson(yaml.text, again)) std::abort();
  if (again.text != json.text) std::abort();
  return 0;
}
