#pragma once

// Pictures made for the tests with libpng and libjpeg themselves, so every case states the
// exact file it feeds in.

#include <cstdint>
#include <string>
#include <vector>

namespace quillbarn::fixtures {

struct PngSpec {
  std::uint32_t width = 8;
  std::uint32_t height = 8;
  int colourType = 2;  // as in IHDR: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
  int bitDepth = 8;
  bool interlaced = false;
  // Samples of the rows as IHDR describes them, packed; a palette's entries as RGBA.
  std::vector<std::uint8_t> data{};
  std::vector<std::uint32_t> palette{};
  bool withText = false;  // adds a tEXt chunk, which must not reach the new file
};

std::string makePng(const PngSpec& spec);

// Every pixel as RGBA with 16 bits a channel, whatever the file's layout (read with decodePng,
// whose expansion libpng does): two files hold the same picture when these agree.
std::vector<std::uint16_t> pngPixels(const std::string& file);

// The chunk types of a PNG file, in order.
std::vector<std::string> pngChunks(const std::string& file);

struct JpegSpec {
  std::uint32_t width = 64;
  std::uint32_t height = 32;
  int components = 3;  // 1 grey or 3 RGB
  int quality = 95;
  int orientation = 0;  // 0: no Exif; 1 to 8: an Exif segment with that orientation
  bool bigEndianExif = false;
  bool withComment = false;
  // RGB (or grey) samples; empty: four flat quadrants red, green, blue and white.
  std::vector<std::uint8_t> pixels{};
};

std::string makeJpeg(const JpegSpec& spec);

struct DecodedJpeg {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int components = 0;
  std::vector<std::uint8_t> pixels;  // RGB or grey
  std::vector<int> markers;          // every marker before the scan, in order
};

DecodedJpeg decodeJpeg(const std::string& file);

// A picture deflate can squeeze far better than libpng's defaults do: flat areas.
std::string flatPng();

// Noise that deflate cannot squeeze: a photograph's worth of detail in few pixels.
std::vector<std::uint8_t> noise(std::size_t bytes, std::uint32_t seed);

}  // namespace quillbarn::fixtures
