#pragma once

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

// Renders Markdown (CommonMark with tables, strikethrough, autolinks and task lists) as HTML for
// the preview. Raw HTML in the input comes out as text, never as markup; links and images are
// treated as above. Never fails.
Expected<> renderMarkdown(std::string_view markdown, TextSink& out);

}  // namespace quillbarn
