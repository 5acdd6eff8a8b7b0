// Decodes arbitrary bytes as a percent-encoded URL component: whatever decodes is UTF-8 where
// the input was, and encoding the result decodes back to it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/text_sink.h"
#include "core/text/utf8.h"
#include "tools/encoders/url_escape/url_escape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::StringSink decoded;
  if (quillbarn::decodeUrl(text, decoded)) return 0;
  if (!quillbarn::isValidUtf8(text)) return 0;
  if (!quillbarn::isValidUtf8(decoded.text)) std::abort();
  quillbarn::StringSink encoded;
  if (quillbarn::encodeUrl(decoded.text, encoded)) std::abort();
  quillbarn::StringSink back;
  if (quillbarn::decodeUrl(encoded.text, back) || back.text != decoded.text) std::abort();
  return 0;
}
