#include "tools/text/text_base64/text_base64.h"

#include <optional>
#include <string>

#include "core/text/base64.h"
#include "core/text/utf8.h"

namespace quillbarn {

Expected<> encodeTextBase64(std::string_view text, TextSink& out) {
  // Text from the window is WTF-8: it is valid UTF-8 unless it holds a lone surrogate.
  if (!isValidUtf8(text)) return failure("编码失败");
  out.write(encodeBase64(text));
  return {};
}

Expected<> decodeTextBase64(std::string_view base64, TextSink& out) {
  const std::optional<std::string> bytes = decodeBase64(base64);
  if (!bytes || !isValidUtf8(*bytes)) return failure("解码失败");
  out.write(*bytes);
  return {};
}

}  // namespace quillbarn
