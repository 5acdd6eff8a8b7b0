/*
 * Turns text into Base64 of its GZip form and back, the second direction running the steps of the
 * first in reverse. Each step that can refuse the input returns its own message before anything
 * reaches the sink.
 */
#include "tools/encoders/gzip/gzip.h"

#include <optional>
#include <string>

#include "core/text/base64.h"
#include "core/text/base64_text.h"
#include "core/text/utf8.h"
#include "core/text/whitespace.h"
#include "tools/encoders/gzip/gzip_codec.h"

namespace quillbarn {

Expected<> compressGzipText(std::string_view input, TextSink& out) {
  if (input.empty()) return failure("请输入要压缩的文本");
  // Text that is already UTF-8, as nearly all is, is compressed where it lies, not copied.
  const ByteBuffer compressed = isValidUtf8(input) ? gzipBytes(input) : gzipBytes(toUtf8(input));
  writeBase64(compressed.view(), out);
  return {};
}

Expected<> decompressGzipText(std::string_view input, TextSink& out) {
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入要解压的 Base64 数据");
  const std::optional<std::string> compressed = decodeBase64(text);
  if (!compressed) return failure("解压失败: 输入不是有效的 Base64 编码");
  const Expected<ByteBuffer> plain = gunzipBytes(*compressed);
  if (!plain) return failure(plain.error());
  // A valid member may hold any bytes: one made from the single byte 0xFF unpacks without error
  // and is refused here.
  if (!isValidUtf8(plain->view())) return failure("解压失败: 解压结果不是有效的 UTF-8 文本");
  out.write(plain->view());
  return {};
}

}  // namespace quillbarn
