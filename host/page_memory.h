#pragma once

#include <webkit2/webkit2.h>

namespace quillbarn {

// Loads the web process extension that collects the page's garbage when asked. Before the page.
void usePageMemoryExtension(WebKitWebContext* context);

// The web process keeps what large texts took until its collector next runs, and an idle page
// gives it no cause to: after large work the host asks it to collect, every few seconds for a
// minute, by when the page has let go of what it no longer shows. Main thread only.
void collectPageMemoryAfterLargeWork(WebKitWebView* view);

}  // namespace quillbarn
