// Reads arbitrary bytes as HTML. Format and minify never crash, and each written text, formatted or
// minified again, comes back unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/formatter_fuzz.h"
#include "tools/formatters/html_format/html_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::expectStableRewrite(quillbarn::formatHtml, text);
  quillbarn::expectStableRewrite(quillbarn::minifyHtml, text);
  return 0;
}
