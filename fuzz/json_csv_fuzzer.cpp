// Reads arbitrary bytes as CSV and as JSON with each separator. JSON read from CSV is valid
// JSON, and CSV written from JSON reads back; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "tools/converters/json_csv/json_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  if (size == 0) return 0;
  constexpr char kSeparators[] = {',', ';', '\t'};
  const char separator = kSeparators[data[0] % 3];
  const bool choice = (data[0] & 4) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (const Expected<std::string> json = csvToJson(text, {separator, choice})) {
    if (!json::parse(*json).ok()) std::abort();
  }
  const NestedValues nested = choice ? NestedValues::kJsonText : NestedValues::kDottedKeys;
  if (const Expected<std::string> csv = jsonToCsv(text, {separator, nested, (data[0] & 8) != 0})) {
    // Only a table without fields, such as [] or [[]], reads back as no CSV at all.
    const Expected<std::string> back = csvToJson(*csv, {separator, false});
    if (!back && back.error().message != "请输入 CSV") std::abort();
  }
  return 0;
}
