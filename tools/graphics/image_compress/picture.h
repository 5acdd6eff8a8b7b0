#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/failure.h"

namespace quillbarn {

// Decoded pixels, rows top to bottom without padding; 16-bit samples are big-endian, as PNG
// stores them.
struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int channels = 0;  // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA
  int bitDepth = 8;  // 8 or 16
  std::unique_ptr<std::uint8_t[]> samples;

  std::size_t bytesPerPixel() const { return static_cast<std::size_t>(channels) * bitDepth / 8; }
  std::size_t rowBytes() const { return width * bytesPerPixel(); }
  std::uint8_t* row(std::uint32_t y) const { return samples.get() + y * rowBytes(); }
};

// Why a file gave no picture, as the tool says it.
inline Unexpected unreadableImage() { return failure("无法读取图片"); }
inline Unexpected imageTooLarge() { return failure("图片过大，无法压缩"); }

// Pictures beyond this many pixels are refused before anything is allocated for them: about
// five times a 50-megapixel photograph.
constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 28;

}  // namespace quillbarn
