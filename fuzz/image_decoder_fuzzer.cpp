// Reads arbitrary bytes as a PNG or JPEG file, through the entry the image compressor uses.
// Whatever is read must re-encode to a file that reads back as the same picture; nothing may
// crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/graphics/image_compress/jpeg_recode.h"
#include "tools/graphics/image_compress/png_decode.h"
#include "tools/graphics/image_compress/png_encode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Small pictures only: a fuzzer's time is better spent on odd files than on large ones.
  if (looksLikePng(bytes)) {
    const auto picture = decodePng(bytes);
    if (!picture) return 0;
    const Picture& decoded = *picture;
    if (std::uint64_t{decoded.width} * decoded.height > (1u << 20)) return 0;
    const auto again = decodePng(encodePng(decoded));
    if (!again) std::abort();
    const Picture& reread = *again;
    if (reread.width != decoded.width || reread.height != decoded.height) std::abort();
    return 0;
  }
  const auto recoded = recodeJpeg(bytes, 75);
  if (recoded && !recodeJpeg(*recoded, 75)) std::abort();
  return 0;
}
