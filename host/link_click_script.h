#pragma once

namespace quillbarn {

// Runs in the bridge's script world of the app's top-level document: hands the user's own
// modified or "_blank" clicks on web, mail and telephone links to the host's `open_url`.
extern const char* const linkClickScript;

}  // namespace quillbarn
