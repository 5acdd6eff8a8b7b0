// Reads arbitrary bytes as JSON. Whatever is accepted must write back, in both layouts, as JSON
// that reads again and writes the same; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/json.h"

using quillbarn::json::Layout;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quillbarn::json::ParseResult parsed = quillbarn::json::parse(text);
  if (!parsed.ok()) {
    parsed.error->describe(text);
    return 0;
  }
  const std::string compact = quillbarn::json::toText(parsed.document.root(), Layout::kCompact);
  const std::string pretty = quillbarn::json::toText(parsed.document.root(), Layout::kPretty);
  for (const std::string& written : {compact, pretty}) {
    const quillbarn::json::ParseResult again = quillbarn::json::parse(written);
    if (!again.ok()) std::abort();
    if (quillbarn::json::toText(again.document.root(), Layout::kCompact) != compact) std::abort();
  }
  return 0;
}
