#pragma once

#include <cstddef>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// What the preview does with the address of a link or an image.
enum class LinkTreatment {
  kKept,     // shown as written: web, mail and telephone links, and addresses without a scheme
  kAsLink,   // an image on the web, which the preview does not fetch: a link to it instead
  kDropped,  // any other scheme (javascript:, data:, file: …): the link's text stays, unlinked
};

LinkTreatment linkTreatment(std::string_view url);
// Images may also come inline as data: pictures; web images become links.
LinkTreatment imageTreatment(std::string_view url);

// False when `markdown` can hold nothing that the rules below change: no raw HTML, no image, no
// address with another scheme (every such construct needs one of a few character pairs). Such
// documents, the most common kind, skip the pass over the parsed tree.
bool mayNeedRules(std::string_view markdown);

// What one rendering may take. cmark spends about 200 bytes on nearly every markup character,
// repeats a reference's address at every link to it, and aborts the process rather than build a
// result of 1 GiB: its memory is bounded, result included, well below that.
struct MarkdownLimits {
  std::size_t maxBytes;   // of the document
  std::size_t maxMemory;  // of cmark's parsing and rendering
};
inline constexpr MarkdownLimits kMarkdownLimits{std::size_t{16} << 20, std::size_t{256} << 20};

// Renders Markdown (CommonMark with tables, strikethrough, autolinks and task lists) as HTML for
// the preview. Raw HTML in the input comes out as text, never as markup; links and images are
// treated as above. Fails only beyond `limits`, having written nothing.
Expected<> renderMarkdown(std::string_view markdown, TextSink& out, const MarkdownLimits& limits);
// The same within kMarkdownLimits.
Expected<> renderMarkdown(std::string_view markdown, TextSink& out);

}  // namespace quillbarn
