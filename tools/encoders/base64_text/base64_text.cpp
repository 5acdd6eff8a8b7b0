#include "tools/encoders/base64_text/base64_text.h"

#include "core/text/base64.h"
#include "core/text/utf8.h"
#include "core/text/utf8_joiner.h"
#include "tools/encoders/common/chunk_writer.h"

namespace quillbarn {

Expected<> encodeBase64Text(std::string_view input, TextSink& out) {
  if (!isValidUtf8(input)) return failure("编码失败");
  // Piece by piece through a small buffer: a long text needs no second copy in memory.
  ChunkWriter writer(out);
  constexpr std::size_t kPiece = ChunkWriter::kReserveLimit / 4 * 3;
  for (std::size_t at = 0; at < input.size(); at += kPiece) {
    const std::string_view piece = input.substr(at, kPiece);
    const std::size_t size = encodedBase64Size(piece.size());
    encodeBase64To(piece, writer.reserve(size));
    writer.commit(size);
  }
  return {};
}

Expected<> decodeBase64Text(std::string_view input, TextSink& out) {
  // Decoded twice, piece by piece: first to check that it is Base64 of UTF-8 text, then to write
  // it. Neither pass needs a buffer of the text's size, and nothing is written unless all of it
  // decodes.
  bool valid = true;
  const auto check = [&valid](std::string_view run) { valid = valid && isValidUtf8(run); };
  Utf8Joiner joiner;
  if (!decodeBase64InPieces(input, [&](std::string_view piece) { joiner.add(piece, check); })) {
    valid = false;
  }
  joiner.finish(check);
  if (!valid) return failure("解码失败，输入可能不是有效的 Base64 编码");
  decodeBase64InPieces(input, [&out](std::string_view piece) { out.write(piece); });
  return {};
}

}  // namespace quillbarn
