/*
 * Checks that encodePng keeps every pixel while it picks the smallest colour type and bit depth
 * that can hold them. Each case makes a PNG with libpng, passes it through decodePng and
 * encodePng, then compares the pixels and reads the chosen layout from the header bytes. Sample
 * data comes from small functions of pixel and channel, which decide how many colours, greys and
 * alpha values a case contains.
 */
#include "tools/graphics/image_compress/png_encode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/graphics/image_compress/png_decode.h"
#include "tools/graphics/image_compress/tests/fixtures.h"

namespace quillbarn {
namespace {

using fixtures::PngSpec;

// A source picture and the layout its new file must have; colourType uses the IHDR numbers, as
// PngSpec does.
struct Case {
  std::string name;
  PngSpec source;
  int colourType;  // of the new file
  int bitDepth;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// 24 by 24 samples (more pixels than a palette holds) of `channels` each, from a function of pixel
// and channel.
constexpr int kSide = 24;
// 576 pixels, above the 256 entries a palette can have, so noise can force a layout without one.
constexpr int kPixels = kSide * kSide;

// Calls sample(pixel, channel) in row order and packs the results without padding. With two bytes
// a sample the high byte goes first, as PNG stores it; with one, the low eight bits of the value
// are kept.
template <typename Sample>
std::vector<std::uint8_t> samples(int channels, int bytesPerSample, Sample sample) {
  std::vector<std::uint8_t> data;
  for (int pixel = 0; pixel < kPixels; ++pixel) {
    for (int c = 0; c < channels; ++c) {
      const int value = sample(pixel, c);
      if (bytesPerSample == 2) data.push_back(static_cast<std::uint8_t>(value >> 8));
      data.push_back(static_cast<std::uint8_t>(value));
    }
  }
  return data;
}

// Eight bytes a pixel are enough for four channels of 16 bits, the widest layout. The fixed seed
// makes every run see the same picture.
const std::vector<std::uint8_t> kNoise = fixtures::noise(kPixels * 8, 7);
int noisy(int pixel, int c) { return kNoise[pixel * 8 + c]; }
// Channel c takes bytes 2c and 2c + 1 of its pixel, so the channels share no noise.
int noisy16(int pixel, int c) {
  return kNoise[pixel * 8 + 2 * c] << 8 | kNoise[pixel * 8 + 2 * c + 1];
}

// Palette depths go 1, 2, 4, 8, so three colours need 2 bits and five need 4. Multiplying a byte
// by 257 repeats it, 0xAB becoming 0xABAB, and such samples lose nothing at 8 bits. The palette
// source holds one index a byte although it uses four entries, which leaves room to narrow it to 2
// bits.
std::vector<Case> cases() {
  return {
      {"many colours stay RGB", {kSide, kSide, 2, 8, false, samples(3, 1, noisy)}, 2, 8},
      {"opaque alpha is dropped",
       {kSide, kSide, 6, 8, false,
        samples(4, 1, [](int p, int c) { return c == 3 ? 255 : noisy(p, c); })},
       2,
       8},
      {"translucent RGBA stays RGBA", {kSide, kSide, 6, 8, false, samples(4, 1, noisy)}, 6, 8},
      {"equal channels become grey",
       {kSide, kSide, 2, 8, false, samples(3, 1, [](int p, int) { return noisy(p, 0); })},
       0,
       8},
      {"many shades of grey stay 8-bit grey",
       {kSide, kSide, 0, 8, false, samples(1, 1, noisy)},
       0,
       8},
      {"three greys take a 2-bit palette",
       {kSide, kSide, 0, 8, false, samples(1, 1, [](int p, int) { return 100 * (p % 3); })},
       3,
       2},
      {"two colours take a 1-bit palette",
       {kSide, kSide, 2, 8, false,
        samples(3, 1, [](int p, int c) { return p % 2 ? 40 * c : 200; })},
       3,
       1},
      {"five colours with transparency take a 4-bit palette",
       {kSide, kSide, 6, 8, false,
        samples(4, 1, [](int p, int c) { return c == 3 ? (p % 5) * 60 : p % 5 * 50; })},
       3,
       4},
      {"a palette file with text stays a palette",
       {kSide,
        kSide,
        3,
        8,
        false,
        samples(1, 1, [](int p, int) { return p % 4; }),
        {0xFF000080, 0x00FF00FF, 0x0000FFFF, 0xFFFFFF00},
        true},
       3,
       2},
      {"a 1-bit grey file",
       {kSide, kSide, 0, 1, false, std::vector<std::uint8_t>(kSide * kSide / 8, 0xA5)},
       3,
       1},
      {"16-bit RGB keeps its 16 bits", {kSide, kSide, 2, 16, false, samples(3, 2, noisy16)}, 2, 16},
      {"16-bit samples that repeat their byte become 8-bit",
       {kSide, kSide, 2, 16, false, samples(3, 2, [](int p, int c) { return noisy(p, c) * 257; })},
       2,
       8},
      {"16-bit grey with alpha", {kSide, kSide, 4, 16, false, samples(2, 2, noisy16)}, 4, 16},
      {"an interlaced file is written progressive no more",
       {kSide, kSide, 2, 8, true, samples(3, 1, noisy)},
       2,
       8},
  };
}

class EncodePng : public testing::TestWithParam<Case> {};

TEST_P(EncodePng, KeepsEveryPixelInTheNarrowestLayout) {
  const Case& c = GetParam();
  const std::string source = fixtures::makePng(c.source);
  const auto decoded = decodePng(source);
  ASSERT_TRUE(decoded);
  const std::string encoded = encodePng(*decoded);

  EXPECT_EQ(fixtures::pngPixels(encoded), fixtures::pngPixels(source));
  // The reads below go up to offset 28, so a shorter file has to stop the test here.
  ASSERT_GT(encoded.size(), 29u);
  // The header's fields sit at fixed places: bit depth at 24, colour type at 25, interlace method
  // at 28.
  EXPECT_EQ(encoded[24], c.bitDepth);
  EXPECT_EQ(encoded[25], c.colourType);
  EXPECT_EQ(encoded[28], 0) << "interlace method";
  std::vector<std::string> expectedChunks{"IHDR"};
  if (c.colourType == 3) expectedChunks.push_back("PLTE");
  const std::vector<std::string> chunks = fixtures::pngChunks(encoded);
  // A case does not say whether its palette has transparency, so tRNS is accepted in its one place
  // after PLTE. The comparison is otherwise exact, and a text chunk or a second IDAT would fail
  // it.
  if (chunks.size() > 2 && chunks[2] == "tRNS") expectedChunks.push_back("tRNS");
  expectedChunks.push_back("IDAT");
  expectedChunks.push_back("IEND");
  EXPECT_EQ(chunks, expectedChunks);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EncodePng, testing::ValuesIn(cases()));

TEST(EncodePng, ListsTranslucentPaletteEntriesOnly) {
  // Three colours in turn, of which the first, at p % 3 == 0, has alpha 128 and the others are
  // opaque.
  PngSpec spec{kSide, kSide, 6, 8, false, samples(4, 1, [](int p, int c) {
                 return c == 3 ? (p % 3 == 0 ? 128 : 255) : (p % 3) * 70;
               })};
  const auto decoded = decodePng(fixtures::makePng(spec));
  const std::string encoded = encodePng(decoded.value());
  const std::vector<std::string> chunks = fixtures::pngChunks(encoded);
  ASSERT_GE(chunks.size(), 3u);
  EXPECT_EQ(chunks[2], "tRNS");
  // The one translucent colour comes first, so its chunk holds one entry.
  const std::size_t tRNS = encoded.find("tRNS");
  // The four bytes before a chunk's type are its length, big-endian. Palette entries beyond the
  // end of tRNS count as opaque, so one byte suffices for three colours.
  EXPECT_EQ(encoded.substr(tRNS - 4, 4), std::string("\0\0\0\x01", 4));
}

}  // namespace
}  // namespace quillbarn
