// Reads arbitrary bytes as CSS. Format and minify never crash, and each written text, formatted or
// minified again, comes back unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/formatter_fuzz.h"
#include "tools/formatters/css_format/css_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::expectStableRewrite(quillbarn::formatCss, text);
  quillbarn::expectStableRewrite(quillbarn::minifyCss, text);
  return 0;
}
