#pragma once

#include <string_view>

#include "tools/graphics/image_compress/picture.h"

namespace quillbarn {

// Whether `bytes` start with the PNG signature.
bool looksLikePng(std::string_view bytes);

// The pixels of a PNG file, expanded to 8 or 16 bits per sample: palettes become RGB(A),
// transparency chunks become an alpha channel, interlacing is undone; every other chunk is
// dropped.
Expected<Picture> decodePng(std::string_view bytes);

}  // namespace quillbarn
