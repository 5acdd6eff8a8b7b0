// Unescapes arbitrary bytes as \u escapes. Unescaping accepts everything; the escapes of a
// text unescape back to that text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/text_sink.h"
#include "core/text/utf8.h"
#include "tools/encoders/unicode_escape/unicode_escape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::StringSink unescaped;
  if (!quillbarn::unescapeUnicode(text, unescaped)) std::abort();
  if (!quillbarn::isValidUtf8(text)) return 0;
  quillbarn::StringSink escaped;
  (void)quillbarn::escapeUnicode(text, escaped);
  quillbarn::StringSink back;
  (void)quillbarn::unescapeUnicode(escaped.text, back);
  if (back.text != text) std::abort();
  return 0;
}
