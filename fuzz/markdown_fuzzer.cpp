// Renders arbitrary bytes as Markdown for the preview. Nothing may crash, a refusal may only be
// one of the rendering's limits (which a fuzzer's short inputs do not reach), no tag that the
// preview's rules never produce (raw HTML passed through) may appear in the output, and every
// address in it must be one the rules keep.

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
  if (!quillbarn::renderMarkdown(text, html)) std::abort();
  for (const std::string_view tag : {"<script", "<iframe", "<!--", "<style", "<svg", "<div"}) {
    if (html.text.find(tag) != std::string::npos) std::abort();
  }
  for (const std::string_view attribute : {" href=\"", " src=\""}) {
    for (std::size_t at = html.text.find(attribute); at != std::string::npos;
         at = html.text.find(attribute, at + 1)) {
      const std::size_t start = at + attribute.size();
      const std::string_view url =
          std::string_view(html.text).substr(start, html.text.find('"', start) - start);
      const bool kept = attribute == " src=\""
                            ? quillbarn::imageTreatment(url) == quillbarn::LinkTreatment::kKept
                            : quillbarn::linkTreatment(url) == quillbarn::LinkTreatment::kKept;
      if (!kept) std::abort();
    }
  }
  return 0;
}
