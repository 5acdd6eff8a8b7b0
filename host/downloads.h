#pragma once

#include <webkit2/webkit2.h>

namespace quillbarn {

// Saves downloads in the user's download folder under the name the page suggests, numbered when
// a file of that name is already there.
void installDownloadHandling(WebKitWebContext* webContext);

}  // namespace quillbarn
