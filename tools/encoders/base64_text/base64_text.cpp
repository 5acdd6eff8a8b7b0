#include "tools/encoders/base64_text/base64_text.h"

#include "core/text/base64.h"
#include "core/text/utf8.h"

namespace quillbarn {

std::optional<std::string> encodeBase64Text(std::string_view input, TextSink& out) {
  if (!isValidUtf8(input)) return "编码失败";
  out.write(encodeBase64(input));
  return std::nullopt;
}

std::optional<std::string> decodeBase64Text(std::string_view input, TextSink& out) {
  const std::optional<std::string> bytes = decodeBase64(input);
  if (!bytes || !isValidUtf8(*bytes)) return "解码失败，输入可能不是有效的 Base64 编码";
  out.write(*bytes);
  return std::nullopt;
}

}  // namespace quillbarn
