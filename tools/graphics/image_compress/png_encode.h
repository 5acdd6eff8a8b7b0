#pragma once

#include <string>

#include "tools/graphics/image_compress/picture.h"

namespace quillbarn {

// Encodes the picture as a PNG file holding exactly its pixels, made small: the narrowest
// colour type and bit depth that keeps every sample (a palette for few colours, grey for grey
// pictures, no alpha when all is opaque, 8 bits when 16 add nothing), then the smallest of a
// few filterings and DEFLATE encoders at their best levels. No other chunks.
std::string encodePng(const Picture& picture);
// The same, freeing the pixels as soon as the encoder no longer needs them, so a large picture
// is not held twice.
std::string encodePng(Picture&& picture);

}  // namespace quillbarn
