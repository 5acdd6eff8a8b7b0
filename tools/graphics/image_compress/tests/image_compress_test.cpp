/*
 * Checks compressImage from the outside, on PNG and JPEG input alike, and the rounding of the
 * figures shown beside the result. PNG results are compared pixel by pixel with their source,
 * whereas the JPEG result is held to its dimensions. Damaged inputs are made by altering sound
 * files, so each case has one known fault.
 */
#include "tools/graphics/image_compress/image_compress.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tools/graphics/image_compress/tests/fixtures.h"

namespace quillbarn {
namespace {

const std::string kUnreadable = "无法读取图片";

// 64 by 64 RGB noise at three bytes a pixel, 12288 bytes in all, with a text chunk that the
// encoder can drop.
std::string detailedPng() {
  return fixtures::makePng({64, 64, 2, 8, false, fixtures::noise(64 * 64 * 3, 9), {}, true});
}

TEST(CompressImage, MakesAPngSmallerWithTheSamePixels) {
  const std::string source = fixtures::flatPng();
  const auto outcome = compressImage(source, 80);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->keptOriginal);
  EXPECT_LT(outcome->bytes.size(), source.size());
  EXPECT_EQ(fixtures::pngPixels(outcome->bytes), fixtures::pngPixels(source));
}

TEST(CompressImage, HandsBackAPngThatWouldOnlyGrow) {
  // Already as small as this encoder makes it: a second pass cannot win.
  const auto first = compressImage(detailedPng(), 80);
  ASSERT_TRUE(first);
  const std::string once = first->bytes;
  const auto second = compressImage(once, 80);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->keptOriginal);
  EXPECT_EQ(second->bytes, once);
}

// PNG output is lossless, so both ends of the quality range must give the same bytes.
TEST(CompressImage, PngQualityChangesNothing) {
  const std::string source = fixtures::flatPng();
  EXPECT_EQ(compressImage(source, 10).value().bytes, compressImage(source, 100).value().bytes);
}

TEST(CompressImage, ReencodesAJpeg) {
  const std::string source = fixtures::makeJpeg({.quality = 100});
  const auto outcome = compressImage(source, 50);
  ASSERT_TRUE(outcome);
  const fixtures::DecodedJpeg picture = fixtures::decodeJpeg(outcome->bytes);
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(64u, 32u));
}

TEST(CompressImage, NamesFilesItCannotRead) {
  std::string png = detailedPng();
  std::string badCrc = png;
  // Four bytes of chunk type and six of data are passed before the flip, so the compressed data no
  // longer agrees with the chunk's CRC.
  badCrc[badCrc.find("IDAT") + 10] ^= 0x55;
  std::string hugePng = png;
  // Width and height follow the 8-byte signature, the 4-byte length and the 4-byte type, hence
  // offset 16. The explicit length keeps the zero bytes in the string.
  hugePng.replace(16, 8, std::string("\0\x01\0\0\0\x01\0\0", 8));  // 65536 by 65536
  // The CRC covers the type and the 13 bytes of IHDR, 17 from offset 12, and is stored big-endian
  // at 29. Without a fresh one the file would be damaged as well as too large.
  const std::uint32_t crc = libdeflate_crc32(0, hugePng.data() + 12, 17);
  for (int i = 0; i < 4; ++i) hugePng[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  const std::map<std::string, std::pair<std::string, std::string>> files = {
      {"empty", {"", kUnreadable}},
      {"text", {"hello, picture", kUnreadable}},
      {"GIF", {"GIF89a\x01\0\x01\0\0\0\0;", kUnreadable}},
      {"PNG signature only", {png.substr(0, 8), kUnreadable}},
      {"PNG cut short", {png.substr(0, png.size() / 2), kUnreadable}},
      {"PNG with a damaged IDAT", {badCrc, kUnreadable}},
      {"PNG beyond the size limit", {hugePng, "图片过大，无法压缩"}},
      {"JPEG cut short", {fixtures::makeJpeg({}).substr(0, 300), kUnreadable}},
  };
  for (const auto& [name, file] : files) {
    const auto outcome = compressImage(file.first, 80);
    EXPECT_EQ(messageOf(outcome), file.second) << name;
  }
}

TEST(PanelFigures, RoundHalvesUpward) {
  // 51 bytes are 0.0498 KB and 52 are 0.0508, either side of the step to 0.1; 256 bytes are
  // exactly 0.25 and go up to 0.3.
  const std::vector<std::pair<std::uint64_t, std::string>> kilobytes = {
      {0, "0.0"},    {51, "0.0"},         {52, "0.1"},    {256, "0.3"},    {1280, "1.3"},
      {1024, "1.0"}, {1048576, "1024.0"}, {10188, "9.9"}, {10189, "10.0"},
  };
  for (const auto& [bytes, text] : kilobytes) EXPECT_EQ(kilobytesText(bytes), text) << bytes;

  // 200 to 199 saves 0.5 percent and shows 1, while 400 to 399 saves 0.25 and shows 0. A file that
  // grew and an empty original both show 0.
  const std::vector<std::tuple<std::uint64_t, std::uint64_t, int>> percents = {
      {1000, 500, 50}, {200, 199, 1}, {200, 1, 100},  {3, 2, 33},    {1000, 1000, 0},
      {1000, 1200, 0}, {0, 0, 0},     {1000, 0, 100}, {400, 398, 1}, {400, 399, 0},
  };
  for (const auto& [original, compressed, percent] : percents) {
    EXPECT_EQ(savedPercent(original, compressed), percent) << original << " " << compressed;
  }
}

}  // namespace
}  // namespace quillbarn
