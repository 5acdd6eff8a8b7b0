/*
 * Finds the orientation in an Exif payload and maps pixels of the upright picture back to the
 * stored one. The search checks the header, takes the byte order, follows the offset to the first
 * directory and scans its entries, testing bounds before each read and falling back to 1.
 */
#include "tools/graphics/image_compress/exif_orientation.h"

#include <cstdint>

namespace quillbarn {
namespace {

// The explicit length keeps the two zero bytes, at which a plain literal would be cut.
constexpr std::string_view kExifHeader{"Exif\0\0", 6};
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

class TiffReader {
 public:
  explicit TiffReader(std::string_view tiff) : tiff_(tiff) {}

  bool readByteOrder() {
    if (tiff_.substr(0, 4) == std::string_view("II*\0", 4)) {
      littleEndian_ = true;
      return true;
    }
    return tiff_.substr(0, 4) == std::string_view("MM\0*", 4);
  }

  // Subtracts instead of adding offset and length, so a huge offset from the file cannot wrap
  // round and pass.
  bool has(std::size_t offset, std::size_t length) const {
    return offset <= tiff_.size() && length <= tiff_.size() - offset;
  }

  // The caller must have checked the range with has(). Bytes are taken most significant first, so
  // a little-endian 12 01 is read from its end and gives 0x0112.
  std::uint32_t read(std::size_t offset, int bytes) const {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const auto byte =
          static_cast<unsigned char>(tiff_[offset + (littleEndian_ ? bytes - 1 - i : i)]);
      value = (value << 8) | byte;
    }
    return value;
  }

 private:
  std::string_view tiff_;
  bool littleEndian_ = false;
};

}  // namespace

int exifOrientation(std::string_view app1Payload) {
  if (app1Payload.substr(0, kExifHeader.size()) != kExifHeader) return 1;
  TiffReader tiff(app1Payload.substr(kExifHeader.size()));
  if (!tiff.readByteOrder() || !tiff.has(4, 4)) return 1;
  const std::size_t directory = tiff.read(4, 4);
  if (!tiff.has(directory, 2)) return 1;
  const std::uint32_t entries = tiff.read(directory, 2);
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Entries are 12 bytes each and follow the two-byte count.
    const std::size_t entry = directory + 2 + std::size_t{12} * i;
    if (!tiff.has(entry, 12)) return 1;
    if (tiff.read(entry, 2) != kOrientationTag) continue;
    if (tiff.read(entry + 2, 2) != kShortType || tiff.read(entry + 4, 4) != 1) return 1;
    // A short fills the first two bytes of the four-byte value field in either byte order, so
    // reading all four would be wrong for big-endian data.
    const std::uint32_t orientation = tiff.read(entry + 8, 2);
    return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 1;
  }
  return 1;
}

// The size is that of the stored picture, while x and y count in the upright one. For orientation
// 6 and a stored 4 by 3 picture, the upright one is 3 by 4: its (0, 0) comes from (0, 2) and its
// (2, 0) from (0, 0).
SourcePoint orientedSource(int orientation, unsigned x, unsigned y, unsigned width,
                           unsigned height) {
  switch (orientation) {
    case 2:
      return {width - 1 - x, y};  // mirrored left to right
    case 3:
      return {width - 1 - x, height - 1 - y};  // turned half round
    case 4:
      return {x, height - 1 - y};  // mirrored top to bottom
    case 5:
      return {y, x};  // mirrored along the main diagonal
    case 6:
      return {y, height - 1 - x};  // to be turned a quarter clockwise
    case 7:
      return {width - 1 - y, height - 1 - x};  // mirrored along the other diagonal
    case 8:
      return {width - 1 - y, x};  // to be turned a quarter anticlockwise
    default:
      return {x, y};
  }
}

}  // namespace quillbarn
