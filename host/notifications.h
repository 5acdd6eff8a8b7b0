#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "app_context.h"

namespace quillbarn {

// Asks the user once whether the page may show desktop notifications and remembers the answer in
// `dataDirectory`, feeding it back to WebKit on every start.
void installNotificationPermission(WebKitWebContext* webContext, WebKitWebView* view,
                                   GtkWindow* window, const AppContext& context,
                                   const std::string& dataDirectory);

}  // namespace quillbarn
