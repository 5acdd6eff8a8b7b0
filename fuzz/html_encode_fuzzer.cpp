// HTML-escapes arbitrary bytes with the portable escaper and the wide one: both must write what
// plain byte-by-byte escaping writes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/encoders/html_escape/entity_escape.h"
#include "tools/encoders/tests/escaping_references.h"

namespace {

using Escaper = char* (*)(const char*, const char*, char*);

std::string escapeWith(Escaper escape, std::string_view text) {
  // The escaper is given no capacity, so the buffer must hold the longest result beforehand: five
  // bytes for each input byte, plus the slack.
  std::string out(5 * text.size() + quillbarn::kEntityEscapeSlack, '\0');
  // The escaper returns the end of what it wrote; its distance from the start is the length to
  // keep.
  out.resize(static_cast<std::size_t>(escape(text.data(), text.data() + text.size(), out.data()) -
                                      out.data()));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string expected = quillbarn::plainHtmlEscape(text);
  if (escapeWith(quillbarn::escapeHtmlPortable, text) != expected) std::abort();
#if QUILLBARN_HAVE_AVX512_PATH
  // The CPU check comes first, so that short-circuiting keeps AVX-512 instructions from running
  // where they would be illegal.
  if (quillbarn::cpuHasAvx512() && escapeWith(quillbarn::escapeHtmlAvx512, text) != expected) {
    std::abort();
  }
#endif
  return 0;
}
