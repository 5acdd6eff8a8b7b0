#include "core/text/base64_text.h"

#include <algorithm>
#include <string>

#include "core/text/base64.h"
#include "core/text/utf8.h"
#include "core/text/utf8_joiner.h"

namespace quillbarn {

void writeBase64(std::string_view bytes, TextSink& out) {
  // Pieces of a multiple of three bytes encode to the same text as the whole.
  constexpr std::size_t kPiece = 48 * 1024;
  std::string encoded(encodedBase64Size(std::min(kPiece, bytes.size())), '\0');
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    const std::string_view piece = bytes.substr(at, kPiece);
    const std::size_t size = encodedBase64Size(piece.size());
    encodeBase64To(piece, encoded.data());
    out.write(std::string_view(encoded.data(), size));
  }
}

bool writeBase64OfText(std::string_view text, TextSink& out) {
  if (!isValidUtf8(text)) return false;
  writeBase64(text, out);
  return true;
}

bool writeTextOfBase64(std::string_view base64, TextSink& out) {
  // Decoded twice, piece by piece: first to check that it is Base64 of UTF-8 text, then to write
  // it. Neither pass needs a buffer of the text's size, and nothing is written unless all of it
  // decodes.
  bool valid = true;
  const auto check = [&valid](std::string_view run) { valid = valid && isValidUtf8(run); };
  Utf8Joiner joiner;
  if (!decodeBase64InPieces(base64, [&](std::string_view piece) { joiner.add(piece, check); })) {
    valid = false;
  }
  joiner.finish(check);
  if (!valid) return false;
  decodeBase64InPieces(base64, [&out](std::string_view piece) { out.write(piece); });
  return true;
}

}  // namespace quillbarn
