// Reads arbitrary bytes as XML. Format and minify never crash; an accepted document's normal form
// is well-formed and formats again to itself, and minified text minifies to itself.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/formatter_fuzz.h"
#include "tools/formatters/xml_format/xml_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::expectStableRewrite(quillbarn::formatXml, text);
  quillbarn::expectStableRewrite(quillbarn::minifyXml, text);
  return 0;
}
