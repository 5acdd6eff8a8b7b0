#include "tools/graphics/image_compress/exif_orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string payload;
  int orientation;
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.payload); }

class ExifOrientation : public testing::TestWithParam<Case> {};

TEST_P(ExifOrientation, ReadsTheTagOrFallsBackToUpright) {
  EXPECT_EQ(exifOrientation(GetParam().payload), GetParam().orientation);
}

std::string exif(std::string_view tiff) { return std::string("Exif\0\0", 6) + std::string(tiff); }

// TIFF headers with one directory entry: tag, type, count, value.
const std::string kLittle("II*\0\x08\0\0\0\x01\0", 10);
const std::string kBig("MM\0*\0\0\0\x08\0\x01", 10);

INSTANTIATE_TEST_SUITE_P(
    Cases, ExifOrientation,
    testing::ValuesIn(std::vector<Case>{
        {exif(kLittle + std::string("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12)), 6},
        {exif(kBig + std::string("\x01\x12\0\x03\0\0\0\x01\0\x08\0\0", 12)), 8},
        {exif(kLittle + std::string("\x12\x01\x03\0\x01\0\0\0\x03\0\0\0", 12)), 3},
        // A value outside 1 to 8, a wrong type, a count other than 1.
        {exif(kLittle + std::string("\x12\x01\x03\0\x01\0\0\0\x09\0\0\0", 12)), 1},
        {exif(kLittle + std::string("\x12\x01\x04\0\x01\0\0\0\x06\0\0\0", 12)), 1},
        {exif(kLittle + std::string("\x12\x01\x03\0\x02\0\0\0\x06\0\0\0", 12)), 1},
        // Another tag only; an entry cut short; a directory beyond the data.
        {exif(kLittle + std::string("\x10\x01\x03\0\x01\0\0\0\x06\0\0\0", 12)), 1},
        {exif(kLittle + std::string("\x12\x01\x03\0\x01\0", 6)), 1},
        {exif(std::string("II*\0\xff\xff\0\0", 8)), 1},
        {exif("XX*"), 1},
        // XMP and other APP1 contents.
        {"http://ns.adobe.com/xap/1.0/\0", 1},
        {"", 1},
    }));

TEST(OrientedSource, MapsTheCornersOfEachOrientation) {
  // The upright picture's top left and top right corners, for a stored picture of 4 by 2.
  const std::vector<std::pair<SourcePoint, SourcePoint>> expected = {
      {{0, 0}, {3, 0}}, {{3, 0}, {0, 0}}, {{3, 1}, {0, 1}}, {{0, 1}, {3, 1}},
      {{0, 0}, {0, 1}}, {{0, 1}, {0, 0}}, {{3, 1}, {3, 0}}, {{3, 0}, {3, 1}},
  };
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const bool turned = orientation >= 5;
    const unsigned uprightWidth = turned ? 2 : 4;
    const SourcePoint topLeft = orientedSource(orientation, 0, 0, 4, 2);
    const SourcePoint topRight = orientedSource(orientation, uprightWidth - 1, 0, 4, 2);
    const auto& [left, right] = expected[orientation - 1];
    EXPECT_EQ(std::pair(topLeft.x, topLeft.y), std::pair(left.x, left.y)) << orientation;
    EXPECT_EQ(std::pair(topRight.x, topRight.y), std::pair(right.x, right.y)) << orientation;
  }
}

}  // namespace
}  // namespace quillbarn
