/*
 * Offers GZip both as a text operation, with Base64 standing for the compressed bytes, and as a
 * command on raw bytes. Either way the whole input and the whole result are held in memory.
 * Decompression gives the bytes or an error code, and both callers take their wording for that
 * code from one function.
 */
#include "tools/encoders/gzip/gzip_text.h"

#include <variant>

#include "core/text/base64.h"
#include "core/text/utf8.h"
#include "core/text/whitespace.h"
#include "tools/encoders/gzip/gzip_codec.h"

namespace quillbarn {
namespace {

// Every code other than kTooLarge gets the invalid-format message.
std::string_view gunzipMessage(GunzipError error) {
  return error == GunzipError::kTooLarge ? "解压失败: 解压后的数据过大"
                                         : "解压失败: 数据不是有效的 GZip 格式";
}

}  // namespace

Expected<> compressGzipText(std::string_view input, TextSink& out) {
  if (input.empty()) return failure("请输入要压缩的文本");
  out.write(encodeBase64(gzipBytes(toUtf8(input)).view()));
  return {};
}

Expected<> decompressGzipText(std::string_view input, TextSink& out) {
  // Trimmed before the test, so input of nothing but whitespace gets the message for empty input.
  const std::string_view text = trimWhitespace(input);
  if (text.empty()) return failure("请输入要解压的 Base64 数据");
  const std::optional<std::string> compressed = decodeBase64(text);
  if (!compressed) return failure("解压失败: 输入不是有效的 Base64 编码");
  const std::variant<ByteBuffer, GunzipError> result = gunzipBytes(*compressed);
  if (const auto* error = std::get_if<GunzipError>(&result)) {
    return failure(std::string(gunzipMessage(*error)));
  }
  const std::string_view bytes = std::get<ByteBuffer>(result).view();
  // Checked before the write, so the sink receives nothing when this fails.
  if (!isValidUtf8(bytes)) return failure("解压失败: 解压结果不是有效的 UTF-8 文本");
  out.write(bytes);
  return {};
}

int gzipCli(CliIo& io) {
  const std::span<const std::string_view> args = io.args();
  // The count is tested first, so args[0] and args[1] exist when they are read.
  if (args.size() < 2 || args.size() > 3 || args[0] != "--raw" ||
      (args[1] != "compress" && args[1] != "decompress")) {
    return io.usage();
  }
  const std::optional<std::string_view> input = io.readInput(args.size() == 3 ? args[2] : "-");
  if (!input) return 1;
  if (args[1] == "compress") {
    // No UTF-8 conversion here, unlike the text operation: the bytes are compressed as they were
    // read.
    io.writeBytes(gzipBytes(*input).view());
    return 0;
  }
  const std::variant<ByteBuffer, GunzipError> result = gunzipBytes(*input);
  if (const auto* error = std::get_if<GunzipError>(&result)) return io.fail(gunzipMessage(*error));
  io.writeBytes(std::get<ByteBuffer>(result).view());
  return 0;
}

}  // namespace quillbarn
