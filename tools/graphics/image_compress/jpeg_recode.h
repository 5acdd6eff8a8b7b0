#pragma once

#include <string>
#include <string_view>

#include "tools/graphics/image_compress/picture.h"

namespace quillbarn {

// Whether `bytes` start with a JPEG start-of-image marker.
bool looksLikeJpeg(std::string_view bytes);

// Decodes a JPEG file and encodes its pixels again at `quality` (1 to 100), baseline with the
// standard Huffman tables (optimised tables would save about a sixth of the size for half as
// much time again). The Exif orientation is applied to the pixels; no marker of the source
// (Exif, ICC profile, comments) is carried over. A file cut short counts as unreadable.
Expected<std::string> recodeJpeg(std::string_view bytes, int quality);

}  // namespace quillbarn
