/*
 * Hands the text to the core Base64 functions and turns a false from them into a failure with its
 * message.
 */
#include "tools/encoders/base64_text/base64_text.h"

#include "core/text/base64_text.h"

namespace quillbarn {

Expected<> encodeBase64Text(std::string_view input, TextSink& out) {
  if (!writeBase64OfText(input, out)) return failure("编码失败");
  return {};
}

Expected<> decodeBase64Text(std::string_view input, TextSink& out) {
  if (!writeTextOfBase64(input, out)) return failure("解码失败，输入可能不是有效的 Base64 编码");
  return {};
}

}  // namespace quillbarn
