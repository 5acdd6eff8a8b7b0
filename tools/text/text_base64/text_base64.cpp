/*
 * Wraps the core Base64 conversions of text, turning a false result into a failure that carries
 * one fixed message per direction.
 */
#include "tools/text/text_base64/text_base64.h"

#include "core/text/base64_text.h"

namespace quillbarn {

Expected<> encodeTextBase64(std::string_view text, TextSink& out) {
  if (!writeBase64OfText(text, out)) return failure("编码失败");
  return {};
}

Expected<> decodeTextBase64(std::string_view base64, TextSink& out) {
  if (!writeTextOfBase64(base64, out)) return failure("解码失败");
  return {};
}

}  // namespace quillbarn
