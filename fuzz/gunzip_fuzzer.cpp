// Decompresses arbitrary bytes as GZip members: the data or a refusal, within the bound, never
// a crash; what decompresses compresses and decompresses back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/encoders/gzip/gzip_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto plain = quillbarn::gunzipBytes(bytes);
  if (!plain) return 0;
  if (plain->view().size() > quillbarn::kMaxGunzippedBytes) std::abort();
  const auto again = quillbarn::gunzipBytes(quillbarn::gzipBytes(plain->view()).view());
  if (!again || again->view() != plain->view()) std::abort();
  return 0;
}
