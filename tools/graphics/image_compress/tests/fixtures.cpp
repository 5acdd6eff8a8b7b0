/*
 * Builds PNG and JPEG files in memory with the codec libraries and takes such files apart again,
 * so tests can compare pixels, chunks and markers without touching the disk. The makers turn a
 * spec into file bytes held in a string. The readers reduce a file to plain vectors: PNG pixels
 * pass through decodePng and come out as 16-bit RGBA whatever their layout, while JPEG is decoded
 * here by libjpeg. No state is shared between calls, and noise gives the same bytes for the same
 * seed.
 */
#include "tools/graphics/image_compress/tests/fixtures.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "tools/graphics/image_compress/png_decode.h"

namespace quillbarn::fixtures {
namespace {

// libpng hands back the pointer registered with png_set_write_fn, here the string in makePng,
// which must therefore outlive the writing.
void appendToString(png_structp png, png_bytep data, std::size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// libpng requires its error handler not to return, so the exception leaves the libpng call and
// surfaces in the test as a failure with libpng's message.
[[noreturn]] void throwPngError(png_structp, png_const_charp message) {
  throw std::runtime_error(message);
}

}  // namespace

std::string makePng(const PngSpec& spec) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, throwPngError, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &file, appendToString, nullptr);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Palette entries are packed as 0xRRGGBBAA: 0xFF800040 becomes the colour 255, 128, 0 with alpha
  // 64. PNG keeps alpha apart from colour, hence two parallel lists; tRNS gets one value per entry
  // even when all are opaque.
  std::vector<png_color> entries;
  std::vector<png_byte> alphas;
  for (const std::uint32_t rgba : spec.palette) {
    entries.push_back({static_cast<png_byte>(rgba >> 24), static_cast<png_byte>(rgba >> 16),
                       static_cast<png_byte>(rgba >> 8)});
    alphas.push_back(static_cast<png_byte>(rgba));
  }
  if (!entries.empty()) {
    png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  png_text text{};
  char key[] = "Comment";
  char value[] = "made by a test";
  text.compression = PNG_TEXT_COMPRESSION_NONE;
  text.key = key;
  text.text = value;
  if (spec.withText) png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  // The row size counts packed samples: 5 pixels of 1 bit take one byte. spec.data must hold
  // height times this many bytes, already packed as PNG stores them, with 16-bit samples high byte
  // first.
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<png_bytep> rows(spec.height);
  for (std::uint32_t y = 0; y < spec.height; ++y) {
    rows[y] = const_cast<png_bytep>(spec.data.data() + y * rowBytes);
  }
  // Takes the whole picture at once because Adam7 goes over the rows in several passes;
  // png_write_image runs those passes itself.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

// Gives four values per pixel, row by row, so files of different colour type or depth compare
// equal when they show the same picture. Grey is repeated into red, green and blue, and a missing
// alpha counts as opaque, 0xFFFF.
std::vector<std::uint16_t> pngPixels(const std::string& file) {
  const auto decoded = decodePng(file);
  if (!decoded) throw std::runtime_error("not a readable PNG");
  const Picture* picture = &*decoded;
  std::vector<std::uint16_t> pixels;
  const int sampleBytes = picture->bitDepth / 8;
  // Multiplying by 257 repeats the byte in both halves, so 8 bits span the full 16-bit range: 128
  // becomes 0x8080 and 255 becomes 0xFFFF.
  const auto sample = [&](const std::uint8_t* at) -> std::uint16_t {
    return sampleBytes == 2 ? static_cast<std::uint16_t>(at[0] << 8 | at[1]) : at[0] * 257;
  };
  for (std::uint32_t y = 0; y < picture->height; ++y) {
    for (std::uint32_t x = 0; x < picture->width; ++x) {
      const std::uint8_t* pixel = picture->row(y) + x * picture->bytesPerPixel();
      const bool colour = picture->channels >= 3;
      for (int c = 0; c < 3; ++c) pixels.push_back(sample(pixel + (colour ? c : 0) * sampleBytes));
      // Two channels are grey with alpha and four are RGB with alpha, so an even count means the
      // last channel is alpha.
      const bool alpha = picture->channels % 2 == 0;
      pixels.push_back(alpha ? sample(pixel + (picture->channels - 1) * sampleBytes) : 0xFFFF);
    }
  }
  return pixels;
}

// Lists chunk types in file order by hopping over the data; checksums are not verified.
std::vector<std::string> pngChunks(const std::string& file) {
  std::vector<std::string> chunks;
  // Starts behind the 8-byte signature. A chunk is length, type, data and checksum, 12 bytes
  // besides the data, so IHDR with its 13 bytes moves from 8 to 33.
  for (std::size_t at = 8; at + 8 <= file.size();) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(file[at + i]); };
    const std::size_t length =
        (std::size_t{byte(0)} << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
    chunks.push_back(file.substr(at + 4, 4));
    at += 12 + length;
  }
  return chunks;
}

namespace {

// The explicit lengths keep the zero bytes inside the literals, which would otherwise end them at
// the first one.
std::string exifSegment(int orientation, bool bigEndian) {
  // TIFF header, one directory of one entry: orientation, SHORT, count 1.
  const std::string little("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0?\0\0\0\0\0\0\0", 26);
  const std::string big("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0?\0\0\0\0\0\0", 26);
  std::string tiff = bigEndian ? big : little;
  // A SHORT fills the first two bytes of the four-byte value field at 18, so its low byte is at 18
  // in little-endian order and at 19 in big-endian.
  tiff[bigEndian ? 19 : 18] = static_cast<char>(orientation);
  return std::string("Exif\0\0", 6) + tiff;
}

}  // namespace

// Without given pixels it draws four flat quadrants that differ, so a turned or mirrored result
// can be told from the original. Grey pictures get 0, 60, 120 and 180 instead of the colours.
std::string makeJpeg(const JpegSpec& spec) {
  std::vector<std::uint8_t> pixels = spec.pixels;
  const std::size_t rowBytes = std::size_t{spec.width} * spec.components;
  if (pixels.empty()) {
    pixels.resize(rowBytes * spec.height);
    for (std::uint32_t y = 0; y < spec.height; ++y) {
      for (std::uint32_t x = 0; x < spec.width; ++x) {
        // Quadrants: red, green / blue, white.
        const int quadrant = (y >= spec.height / 2 ? 2 : 0) + (x >= spec.width / 2 ? 1 : 0);
        static constexpr std::uint8_t kColours[4][3] = {
            {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int c = 0; c < spec.components; ++c) {
          pixels[y * rowBytes + x * spec.components + c] =
              spec.components == 1 ? static_cast<std::uint8_t>(60 * quadrant)
                                   : kColours[quadrant][c];
        }
      }
    }
  }
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = spec.width;
  encoder.image_height = spec.height;
  encoder.input_components = spec.components;
  encoder.in_color_space = spec.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space, so that must be set first; the quality then adjusts the
  // tables set up here.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, spec.quality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  // Extra markers may only be written between jpeg_start_compress and the first scanline.
  if (spec.orientation > 0) {
    const std::string exif = exifSegment(spec.orientation, spec.bigEndianExif);
    jpeg_write_marker(&encoder, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                      static_cast<unsigned>(exif.size()));
  }
  if (spec.withComment) {
    jpeg_write_marker(&encoder, JPEG_COM, reinterpret_cast<const JOCTET*>("note"), 4);
  }
  while (encoder.next_scanline < encoder.image_height) {
    JSAMPROW row = pixels.data() + encoder.next_scanline * rowBytes;
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  // buffer and size are final only after jpeg_finish_compress. libjpeg allocated the buffer with
  // malloc and leaves it to the caller, hence the copy and free.
  std::string file(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return file;
}

DecodedJpeg decodeJpeg(const std::string& file) {
  DecodedJpeg decoded;
  jpeg_decompress_struct decoder{};
  jpeg_error_mgr errors{};
  decoder.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  // Markers are dropped unless saving is requested before the header is read. 0xFFFF is enough for
  // the longest possible segment.
  for (int marker = JPEG_APP0; marker <= JPEG_APP0 + 15; ++marker) {
    jpeg_save_markers(&decoder, marker, 0xFFFF);
  }
  jpeg_save_markers(&decoder, JPEG_COM, 0xFFFF);
  jpeg_read_header(&decoder, TRUE);
  // The list holds codes in file order, such as 0xE1 for APP1, and includes the JFIF APP0 that
  // libjpeg writes by default.
  for (jpeg_saved_marker_ptr marker = decoder.marker_list; marker; marker = marker->next) {
    decoded.markers.push_back(marker->marker);
  }
  jpeg_start_decompress(&decoder);
  // The output sizes are settled by jpeg_start_decompress. An Exif orientation is not applied, so
  // these are the stored dimensions.
  decoded.width = decoder.output_width;
  decoded.height = decoder.output_height;
  decoded.components = decoder.output_components;
  const std::size_t rowBytes = std::size_t{decoded.width} * decoded.components;
  decoded.pixels.resize(rowBytes * decoded.height);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = decoded.pixels.data() + decoder.output_scanline * rowBytes;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return decoded;
}

std::string flatPng() {
  // Runs of 3000 bytes are 1000 whole pixels with equal samples, so this RGB file shows only
  // greys, 66 of them: run 1 is 37, run 7 wraps from 259 to 3.
  std::vector<std::uint8_t> data(256 * 256 * 3);
  for (std::size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<std::uint8_t>((i / 3000) * 37);
  return makePng({256, 256, 2, 8, false, data});
}

std::vector<std::uint8_t> noise(std::size_t bytes, std::uint32_t seed) {
  std::vector<std::uint8_t> out(bytes);
  for (std::uint8_t& byte : out) {
    // Unsigned arithmetic wraps modulo 2^32 by definition, so the sequence is the same on all
    // platforms. The top byte is used because the low bits of such a generator repeat quickly, the
    // lowest simply alternating. Seed 0 gives 60 first.
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24);
  }
  return out;
}

}  // namespace quillbarn::fixtures
