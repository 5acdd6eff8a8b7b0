/*
 * Chooses the codec from the file's leading bytes and works out the size figures shown with the
 * result. Whatever lacks the PNG signature goes to recodeJpeg, which refuses it if it is not a
 * JPEG either.
 */
#include "tools/graphics/image_compress/image_compress.h"

#include <utility>

#include "tools/graphics/image_compress/jpeg_recode.h"
#include "tools/graphics/image_compress/png_decode.h"
#include "tools/graphics/image_compress/png_encode.h"

namespace quillbarn {

Expected<CompressedImage> compressImage(std::string_view file, int quality) {
  if (looksLikePng(file)) {
    auto picture = decodePng(file);
    if (!picture) return failure(picture.error());
    // The move selects the overload that frees the pixels before the compression trials, which
    // lowers peak memory.
    std::string encoded = encodePng(std::move(*picture));
    if (encoded.size() >= file.size()) return CompressedImage{std::string(file), true};
    return CompressedImage{std::move(encoded), false};
  }
  auto recoded = recodeJpeg(file, quality);
  if (!recoded) return failure(std::move(recoded.error()));
  return CompressedImage{std::move(*recoded), false};
}

std::string kilobytesText(std::uint64_t bytes) {
  // Tenths of a KB, half a tenth added before the division: 1536 bytes give 31744 / 2048 = 15,
  // shown as "1.5".
  const std::uint64_t tenths = (bytes * 20 + 1024) / 2048;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

int savedPercent(std::uint64_t originalBytes, std::uint64_t compressedBytes) {
  // Keeps the divisor above zero and the unsigned subtraction from wrapping.
  if (originalBytes == 0 || compressedBytes >= originalBytes) return 0;
  return static_cast<int>((200 * (originalBytes - compressedBytes) + originalBytes) /
                          (2 * originalBytes));
}

}  // namespace quillbarn
