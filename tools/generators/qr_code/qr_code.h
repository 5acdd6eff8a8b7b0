#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"

namespace quillbarn {

// The modules of a QR code, row by row, true for dark, without the quiet zone.
struct QrMatrix {
  int size = 0;  // modules per side
  std::vector<bool> dark;
  bool at(int row, int column) const { return dark[static_cast<std::size_t>(row * size + column)]; }
};

// The QR code of the text (byte mode, error correction level M, the smallest version that holds
// it; marked as UTF-8 unless it is all ASCII); nullopt when it does not fit in any version.
std::optional<QrMatrix> encodeQr(std::string_view utf8);

// Modules of white border on each side, as the QR standard asks of readers.
inline constexpr int kQrQuietZone = 4;
// The picture is drawn with whole pixels per module and at least this many pixels per side.
inline constexpr int kQrMinimumPixels = 200;

// Pixels per module for a code of `size` modules per side.
int qrModulePixels(int size);

// The code as a grey-scale PNG: black modules on white, with the quiet zone.
std::string qrPng(const QrMatrix& matrix);

// The tool's operation: the PNG of the QR code for the text (WTF-8, trimmed of white space and
// encoded as UTF-8); or the message for an empty text or one too long for a QR code.
Expected<std::string> qrCodeForText(std::string_view wtf8);

}  // namespace quillbarn
