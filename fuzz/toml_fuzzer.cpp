// Reads arbitrary bytes as TOML and as JSON. What is written as TOML reads back, and once there
// and back (dates and times written as such) the TOML stays as it is; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/text_sink.h"
#include "tools/converters/json_toml/json_toml.h"

namespace {

using namespace quillbarn;

constexpr TomlWriteOptions kDates{true};

void expectSettled(std::string_view toml) {
  StringSink json;
  if (!tomlToJson(toml, json)) std::abort();
  StringSink again;
  if (!jsonToToml(json.text, kDates, again) || again.text != toml) std::abort();
}

// The TOML of `json`, once there and back: dates and times are then written as the reader writes
// them. Empty when `json` is not written as TOML.
std::string settledToml(std::string_view json) {
  StringSink toml;
  if (!jsonToToml(json, kDates, toml) || toml.text.empty()) return {};
  StringSink back;
  if (!tomlToJson(toml.text, back)) std::abort();
  StringSink again;
  if (!jsonToToml(back.text, kDates, again)) std::abort();
  return again.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Tables nested deeper than a line of keys may open are read but not written.
  if (StringSink json; tomlToJson(text, json)) {
    if (const std::string toml = settledToml(json.text); !toml.empty()) expectSettled(toml);
  }
  if (StringSink toml; jsonToToml(text, {}, toml) && !toml.text.empty()) {
    StringSink json;
    if (!tomlToJson(toml.text, json)) std::abort();
  }
  if (const std::string toml = settledToml(text); !toml.empty()) expectSettled(toml);
  return 0;
}
