// Decodes arbitrary bytes as HTML text. Decoding accepts everything; what plain escaping writes
// must decode back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/text_sink.h"
#include "core/text/utf8.h"
#include "tools/encoders/html_escape/html_escape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::StringSink decoded;
  if (!quillbarn::decodeHtml(text, decoded)) std::abort();
  // Escaping, then decoding, gives the text back where it holds no CR or NUL (which decoding
  // turns into line feeds and U+FFFD).
  if (!quillbarn::isValidUtf8(text) ||
      text.find_first_of(std::string_view("\r\0", 2)) != text.npos) {
    return 0;
  }
  quillbarn::StringSink escaped;
  (void)quillbarn::encodeHtml(text, escaped);
  quillbarn::StringSink back;
  (void)quillbarn::decodeHtml(escaped.text, back);
  if (back.text != text) std::abort();
  return 0;
}
