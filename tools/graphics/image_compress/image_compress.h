#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

struct CompressedImage {
  std::string bytes;
  // A PNG that re-encoding would not make smaller is handed back as it was.
  bool keptOriginal = false;
};

// Re-encodes a PNG or JPEG file: PNG losslessly and as small as it gets, JPEG at `quality`
// (10 to 100). Only the pixels travel to the new file. The message the view shows for a file
// that is neither, or a damaged one.
Expected<CompressedImage> compressImage(std::string_view file, int quality);

// The panel's figures: a size in KB of 1024 bytes with one decimal, halves rounded upward, and
// the saving in whole percent of the original, halves upward, never below 0.
std::string kilobytesText(std::uint64_t bytes);
int savedPercent(std::uint64_t originalBytes, std::uint64_t compressedBytes);

}  // namespace quillbarn
