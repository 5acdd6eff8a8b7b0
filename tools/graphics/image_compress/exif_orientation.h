#pragma once

#include <string_view>

namespace quillbarn {

// The orientation (1 to 8) that an APP1 segment's Exif data gives the picture: 1 is upright,
// the rest name a mirror and/or rotation. 1 when the segment holds no Exif data, no orientation
// or a damaged one.
int exifOrientation(std::string_view app1Payload);

// Where the pixel at (x, y) of the upright picture lies in the stored one, for a stored
// picture of `width` by `height` with `orientation`. Orientations 5 to 8 swap width and height.
struct SourcePoint {
  unsigned x;
  unsigned y;
};
SourcePoint orientedSource(int orientation, unsigned x, unsigned y, unsigned width,
                           unsigned height);

}  // namespace quillbarn
