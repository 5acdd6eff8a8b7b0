/*
 * Decodes a PNG held in memory into a Picture by way of libpng. decodePng checks the signature,
 * has PngReader read the header, refuses oversized pictures, and only then allocates the samples
 * that readRows fills. The two reading steps must run in that order on one reader, and the source
 * must outlive both because libpng keeps a pointer to it. A libpng failure jumps back into the
 * step that was running, which returns false, so the buffers owned by decodePng are still
 * destroyed normally.
 */
#include "tools/graphics/image_compress/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace quillbarn {
namespace {

// A read position over borrowed bytes; offset never passes size, which the length test in
// readFromMemory relies on.
struct MemorySource {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
  // Comparing with what is left avoids an overflowing sum. png_error does not return, so a short
  // source is never copied from.
  if (length > source->size - source->offset) png_error(png, "truncated");
  std::memcpy(out, source->data + source->offset, length);
  source->offset += length;
}

// Failures end in the set-up's setjmp; nothing is printed.
[[noreturn]] void failQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

class PngReader {
 public:
  PngReader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  // Either pointer may be null after a failed creation, which libpng's destroy call accepts.
  ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool ready() const { return png_ && info_; }

  // Each step below keeps only trivially destructible locals: a failure leaves through
  // longjmp, which must not skip a destructor.
  bool readHeader(MemorySource& source, Picture& picture) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &source, readFromMemory);
    // Raises libpng's own limits on each side to the largest the format allows, leaving the pixel
    // count below as the bound.
    png_set_user_limits(png_, 0x7fffffff, 0x7fffffff);
    png_read_info(png_, info_);
    const auto width = png_get_image_width(png_, info_);
    const auto height = png_get_image_height(png_, info_);
    picture.width = width;
    picture.height = height;
    // True means only that the header was read. The caller repeats this test to report the picture
    // as too large, not unreadable; channels and depth are not filled in yet.
    if (std::uint64_t{width} * height > kMaxPicturePixels) return true;
    png_set_expand(png_);
    png_set_interlace_handling(png_);
    // Brings the info up to date with the expansion, so the values read next describe the rows as
    // delivered: a palette file with transparency now reports 4 channels of 8 bits. The sample
    // buffer is sized from them.
    png_read_update_info(png_, info_);
    picture.channels = png_get_channels(png_, info_);
    picture.bitDepth = png_get_bit_depth(png_, info_);
    return true;
  }

  bool readRows(png_bytepp rows) {
    // Sets the jump target anew, as the one from readHeader became invalid when that function
    // returned.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_image(png_, rows);
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png_, nullptr);
    return true;
  }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

bool looksLikePng(std::string_view bytes) {
  // The size test comes first because png_sig_cmp reads eight bytes.
  return bytes.size() >= 8 &&
         png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

Expected<Picture> decodePng(std::string_view bytes) {
  if (!looksLikePng(bytes)) return unreadableImage();
  PngReader reader;
  if (!reader.ready()) throw std::bad_alloc();
  MemorySource source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  Picture picture;
  if (!reader.readHeader(source, picture)) return unreadableImage();
  if (std::uint64_t{picture.width} * picture.height > kMaxPicturePixels) {
    return imageTooLarge();
  }
  if (picture.bitDepth != 8 && picture.bitDepth != 16) return unreadableImage();
  // Not zeroed: a file that claims a large picture and ends early touches little of it.
  picture.samples =
      std::make_unique_for_overwrite<std::uint8_t[]>(picture.rowBytes() * picture.height);
  // libpng wants an array of row pointers; these point into picture.samples, so the pixels land
  // there directly.
  std::vector<png_bytep> rows(picture.height);
  for (std::uint32_t y = 0; y < picture.height; ++y) rows[y] = picture.row(y);
  if (!reader.readRows(rows.data())) return unreadableImage();
  return picture;
}

}  // namespace quillbarn
