#pragma once

namespace quillbarn {

// Added to every frame before the page's own script: hands modified or "_blank" link clicks on
// web, mail and telephone links to the host's `open_url`.
extern const char* const linkClickScript;

}  // namespace quillbarn
