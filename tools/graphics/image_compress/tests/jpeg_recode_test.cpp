/*
 * Checks recodeJpeg by making a JPEG, encoding it anew and decoding the result with the fixtures.
 * The orientation suite compares colours at four points, because a lossy format allows no exact
 * comparison of pixels. The other tests look at markers, file size, number of components and the
 * message given for damaged or oversized input.
 */
#include "tools/graphics/image_compress/jpeg_recode.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tools/graphics/image_compress/tests/fixtures.h"

namespace quillbarn {
namespace {

using fixtures::JpegSpec;
using Colour = std::array<int, 3>;

constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// A failure becomes an empty string, so callers assert that the file is not empty before they
// decode it. Tests of the message call recodeJpeg themselves.
std::string recoded(const std::string& file, int quality) {
  return recodeJpeg(file, quality).value_or("");
}

// One orientation tag with the picture expected once it has been applied; tag 0 stands for a
// source without Exif.
struct Orientation {
  int tag;
  bool bigEndian;
  std::uint32_t width, height;      // of the upright picture
  std::array<Colour, 4> quadrants;  // top left, top right, bottom left, bottom right
};

// GoogleTest finds this by argument-dependent lookup and prints it in place of the raw bytes of
// the struct.
void PrintTo(const Orientation& o, std::ostream* out) {
  *out << "orientation " << o.tag << (o.bigEndian ? " big-endian" : "");
}

class JpegOrientation : public testing::TestWithParam<Orientation> {};

// The stored picture is 64 by 32 with quadrants red, green / blue, white.
TEST_P(JpegOrientation, TurnsThePixelsUpright) {
  const Orientation& o = GetParam();
  const std::string file =
      recoded(fixtures::makeJpeg({.orientation = o.tag, .bigEndianExif = o.bigEndian}), 90);
  ASSERT_FALSE(file.empty());
  const fixtures::DecodedJpeg picture = fixtures::decodeJpeg(file);
  ASSERT_EQ(picture.width, o.width);
  ASSERT_EQ(picture.height, o.height);
  // The centres lie far from the borders between quadrants, where JPEG blends neighbouring
  // colours. For 64 by 32 they are (16,8), (48,8), (16,24) and (48,24).
  const std::array<std::pair<std::uint32_t, std::uint32_t>, 4> centres = {{
      {o.width / 4, o.height / 4},
      {3 * o.width / 4, o.height / 4},
      {o.width / 4, 3 * o.height / 4},
      {3 * o.width / 4, 3 * o.height / 4},
  }};
  for (std::size_t q = 0; q < 4; ++q) {
    const auto [x, y] = centres[q];
    // Rows are packed at three bytes a pixel: (48,24) in a picture 64 wide starts at byte (24 * 64
    // + 48) * 3 = 4752.
    const std::uint8_t* pixel = picture.pixels.data() + (std::size_t{y} * picture.width + x) * 3;
    for (int c = 0; c < 3; ++c) {
      // The wide tolerance absorbs the loss of two JPEG encodings, yet still tells 0 from 255.
      EXPECT_NEAR(pixel[c], o.quadrants[q][c], 40) << "quadrant " << q << " channel " << c;
    }
  }
}

// Tags 5 to 8 swap width and height. Tag 6 is a quarter turn clockwise: the stored bottom left,
// blue, comes to the top left and red moves to the top right. It runs in both byte orders, since
// the Exif segment may use either.
INSTANTIATE_TEST_SUITE_P(Tags, JpegOrientation,
                         testing::ValuesIn(std::vector<Orientation>{
                             {0, false, 64, 32, {kRed, kGreen, kBlue, kWhite}},
                             {1, false, 64, 32, {kRed, kGreen, kBlue, kWhite}},
                             {2, false, 64, 32, {kGreen, kRed, kWhite, kBlue}},
                             {3, true, 64, 32, {kWhite, kBlue, kGreen, kRed}},
                             {4, false, 64, 32, {kBlue, kWhite, kRed, kGreen}},
                             {5, false, 32, 64, {kRed, kBlue, kGreen, kWhite}},
                             {6, false, 32, 64, {kBlue, kRed, kWhite, kGreen}},
                             {6, true, 32, 64, {kBlue, kRed, kWhite, kGreen}},
                             {7, false, 32, 64, {kWhite, kGreen, kBlue, kRed}},
                             {8, true, 32, 64, {kGreen, kWhite, kRed, kBlue}},
                         }));

TEST(RecodeJpeg, CarriesNoMarkerOfTheSourceOver) {
  const std::string file = recoded(fixtures::makeJpeg({.orientation = 6, .withComment = true}), 80);
  ASSERT_FALSE(file.empty());
  // libjpeg writes its own JFIF segment (APP0); Exif (APP1) and the comment are gone.
  EXPECT_EQ(fixtures::decodeJpeg(file).markers, std::vector<int>{0xE0});
}

TEST(RecodeJpeg, LowQualityGivesAMarkedlySmallerFile) {
  // Noise gives the quantiser plenty of detail to discard, so the quality setting shows clearly in
  // the size.
  const JpegSpec detailed{
      .width = 128, .height = 128, .quality = 100, .pixels = fixtures::noise(128 * 128 * 3, 3)};
  const std::string source = fixtures::makeJpeg(detailed);
  const std::string low = recoded(source, 10);
  const std::string high = recoded(source, 100);
  ASSERT_FALSE(low.empty());
  EXPECT_LT(low.size() * 3, high.size());
}

TEST(RecodeJpeg, GreyStaysGrey) {
  const std::string file = recoded(fixtures::makeJpeg({.components = 1}), 80);
  ASSERT_FALSE(file.empty());
  const fixtures::DecodedJpeg picture = fixtures::decodeJpeg(file);
  EXPECT_EQ(picture.components, 1);
  // Grey has one byte a pixel, so the index is row 24 (1536) plus column 48, the centre of the
  // bottom right quadrant.
  EXPECT_NEAR(picture.pixels[3 * 64 * 32 / 4 + 48], 180, 10);  // bottom right quadrant
}

TEST(RecodeJpeg, RefusesDamagedFiles) {
  const std::string whole = fixtures::makeJpeg({});
  // Detailed enough that the new file has outgrown its first buffer when the cut is reached.
  const std::string detailed = fixtures::makeJpeg(
      {.width = 512, .height = 512, .pixels = fixtures::noise(512 * 512 * 3, 4)});
  // In the fifth entry the filler is read as the segment's length: "xx" is 0x7878, or 30840 bytes,
  // far more than follow.
  const std::vector<std::string> damaged = {
      whole.substr(0, whole.size() / 2),  // cut short inside the scan
      detailed.substr(0, detailed.size() * 9 / 10),
      whole.substr(0, 200),  // cut short inside the headers
      std::string("\xFF\xD8\xFF", 3),
      std::string("\xFF\xD8\xFF\xE0", 4) + std::string(100, 'x'),
      "not a picture",
      "",
  };
  for (const std::string& file : damaged) {
    const auto result = recodeJpeg(file, 80);
    EXPECT_EQ(messageOf(result), "无法读取图片") << file.size();
  }
}

TEST(RecodeJpeg, RefusesPicturesBeyondTheLimitBeforeDecoding) {
  std::string file = fixtures::makeJpeg({});
  // The frame header's height and width: 65000 by 65000, far beyond the limit.
  const std::size_t frame = file.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  // Two bytes of marker, two of length and one of precision come before the height, hence the 5.
  // 0xFDE8 is 65000. The scan still belongs to the small picture, so the refusal has to come from
  // the header alone.
  file.replace(frame + 5, 4, "\xFD\xE8\xFD\xE8");
  const auto result = recodeJpeg(file, 80);
  EXPECT_EQ(messageOf(result), "图片过大，无法压缩");
}

}  // namespace
}  // namespace quillbarn
