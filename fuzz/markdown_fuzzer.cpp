// Renders arbitrary bytes as Markdown for the preview. Nothing may crash, and no tag that the
// preview's rules never produce (raw HTML passed through) may appear in the output.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/text_sink.h"
#include "tools/text/markdown/markdown.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillbarn::StringSink html;
  if (quillbarn::renderMarkdown(text, html)) std::abort();
  for (const std::string_view tag : {"<script", "<iframe", "<!--", "<style", "<svg", "<div"}) {
    if (html.text.find(tag) != std::string::npos) std::abort();
  }
  if (html.text.find("href=\"javascript:") != std::string::npos) std::abort();
  return 0;
}
