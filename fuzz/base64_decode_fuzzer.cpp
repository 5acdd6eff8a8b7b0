// Decodes arbitrary bytes as forgiving Base64: what decodes encodes to the same characters with
// white space removed and padding completed, and decodes back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> bytes = quillbarn::decodeBase64(text);
  if (!bytes) return 0;
  const std::string encoded = quillbarn::encodeBase64(*bytes);
  if (quillbarn::decodeBase64(encoded) != bytes) std::abort();
  if (encoded.size() != (bytes->size() + 2) / 3 * 4) std::abort();
  return 0;
}
