/*
 * Encodes and decodes URL components for a TextSink, choosing between a portable and an AVX-512
 * routine at run time. Encoding validates the input first and then streams it in pieces through a
 * ChunkWriter. Decoding fills a private buffer and passes it on after both the escapes and the
 * UTF-8 check have succeeded.
 */
#include "tools/encoders/url_escape/url_escape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/text/utf8.h"
#include "tools/encoders/common/chunk_writer.h"
#include "tools/encoders/url_escape/percent_decode.h"
#include "tools/encoders/url_escape/percent_encode.h"

namespace quillbarn {
namespace {

using PercentEncoder = char* (*)(const unsigned char*, const unsigned char*, char*);

PercentEncoder percentEncoder() {
#if QUILLBARN_HAVE_AVX512_PATH
  if (cpuHasAvx512()) return percentEncodeAvx512;
#endif
  return percentEncodePortable;
}

using PercentDecoder = char* (*)(const char*, const char*, char*, EscapedBytesCheck&);

PercentDecoder percentDecoder() {
#if QUILLBARN_HAVE_AVX512_PATH
  if (cpuHasAvx512()) return percentDecodeAvx512;
#endif
  return percentDecodePortable;
}

}  // namespace

Expected<> encodeUrl(std::string_view input, TextSink& out) {
  // Checked before the writer exists, so a refused input leaves the sink untouched.
  if (!isValidUtf8(input)) return failure("编码失败");
  auto* const encode = percentEncoder();
  ChunkWriter writer(out);
  // Whole blocks of the wide encoder in each piece, with room for every byte tripled.
  constexpr std::size_t kPiece = (ChunkWriter::kReserveLimit - kPercentEncodeSlack) / 3 / 64 * 64;
  const auto* p = reinterpret_cast<const unsigned char*>(input.data());
  const auto* const end = p + input.size();
  while (p < end) {
    const std::size_t count = std::min<std::size_t>(kPiece, static_cast<std::size_t>(end - p));
    // Reserves the worst case plus the slack the encoder may scribble on: 100 bytes ask for 364.
    // The commit then keeps just the bytes really produced.
    char* const start = writer.reserve(3 * count + kPercentEncodeSlack);
    writer.commit(static_cast<std::size_t>(encode(p, p + count, start) - start));
    p += count;
  }
  return {};
}

Expected<> decodeUrl(std::string_view input, TextSink& out) {
  // Decoding never lengthens the text; nothing reaches `out` unless all of it decodes.
  const auto decoded = std::make_unique_for_overwrite<char[]>(input.size());
  EscapedBytesCheck check;
  const char* const end =
      percentDecoder()(input.data(), input.data() + input.size(), decoded.get(), check);
  // The null test comes first, as a stray "%" stops the decoder early. "%E4%B8" has proper escapes
  // and gets past it, but fails the check as a cut-off sequence.
  if (end == nullptr || !check.valid()) return failure("解码失败，输入可能不是有效的 URL 编码");
  out.write(std::string_view(decoded.get(), static_cast<std::size_t>(end - decoded.get())));
  return {};
}

}  // namespace quillbarn
