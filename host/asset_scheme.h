#pragma once

#include <webkit2/webkit2.h>

#include "app_context.h"

namespace quillbarn {

// Serves the app's origin from the compiled asset table; the scheme is secure and CORS-enabled so
// the page gets a secure context (clipboard, notifications) and can fetch its own files.
void registerAssetScheme(WebKitWebContext* webContext, const AppContext& context);

}  // namespace quillbarn
