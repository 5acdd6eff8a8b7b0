#include "tools/generators/qr_code/qr_code.h"

#include <png.h>
#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>

#include "core/owned.h"
#include "core/text/utf8.h"
#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

void appendToString(png_structp writer, png_bytep data, png_size_t length) {
  try {
    static_cast<std::string*>(png_get_io_ptr(writer))
        ->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    png_error(writer, "out of memory");  // an exception must not cross libpng's C frames
  }
}

// Grey pixels of a square picture, row by row, as a PNG. libpng reports failures by a long jump
// back here, so this function holds nothing that needs unwinding.
bool writeGreyPng(const png_byte* pixels, int side, std::string& png) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (writer == nullptr) return false;
  png_infop info = png_create_info_struct(writer);
  if (info == nullptr || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_set_write_fn(writer, &png, appendToString, nullptr);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer, info);
  for (int y = 0; y < side; ++y) png_write_row(writer, pixels + static_cast<std::size_t>(y) * side);
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

}  // namespace

std::optional<QrMatrix> encodeQr(std::string_view utf8) {
  // The largest code holds 2331 bytes at level M: a longer text is refused without copying it.
  constexpr std::size_t kLargestCapacity = 2331;
  if (utf8.size() > kLargestCapacity) return std::nullopt;
  const Owned<QRinput, QRinput_free> input(QRinput_new2(0, QR_ECLEVEL_M));
  if (!input) throw std::bad_alloc();
  // Readers guess the encoding of unmarked bytes (often as Shift JIS), so text beyond ASCII
  // carries the UTF-8 designator. ASCII stays unmarked for the oldest readers.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
  constexpr unsigned kUtf8Designator = 26;
  if (!ascii && QRinput_appendECIheader(input.get(), kUtf8Designator) != 0) {
    throw std::bad_alloc();
  }
  if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(utf8.size()),
                     reinterpret_cast<const unsigned char*>(utf8.data())) != 0) {
    throw std::bad_alloc();
  }
  errno = 0;
  const Owned<QRcode, QRcode_free> code(QRcode_encodeInput(input.get()));
  if (!code) {
    if (errno == ENOMEM) throw std::bad_alloc();
    return std::nullopt;  // ERANGE: more than the largest version holds
  }
  QrMatrix matrix;
  matrix.size = code->width;
  matrix.dark.resize(static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width));
  for (std::size_t i = 0; i < matrix.dark.size(); ++i) matrix.dark[i] = (code->data[i] & 1) != 0;
  return matrix;
}

int qrModulePixels(int size) {
  const int withQuietZone = size + 2 * kQrQuietZone;
  return (kQrMinimumPixels + withQuietZone - 1) / withQuietZone;
}

std::string qrPng(const QrMatrix& matrix) {
  const int scale = qrModulePixels(matrix.size);
  const int side = (matrix.size + 2 * kQrQuietZone) * scale;
  std::vector<png_byte> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y) {
    const int row = y / scale - kQrQuietZone;
    for (int x = 0; x < side; ++x) {
      const int column = x / scale - kQrQuietZone;
      const bool dark = row >= 0 && row < matrix.size && column >= 0 && column < matrix.size &&
                        matrix.at(row, column);
      pixels[static_cast<std::size_t>(y * side + x)] = dark ? 0 : 255;
    }
  }
  std::string png;
  // libpng fails only for want of memory.
  if (!writeGreyPng(pixels.data(), side, png)) throw std::bad_alloc();
  return png;
}

Expected<std::string> qrCodeForText(std::string_view wtf8) {
  const std::string_view text = trimWhitespace(wtf8);
  if (text.empty()) return failure("请输入文本或链接");
  const std::optional<QrMatrix> matrix = encodeQr(toUtf8(text));
  if (!matrix) return failure("文本过长，无法生成二维码");
  return qrPng(*matrix);
}

}  // namespace quillbarn
