#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <utility>
#include <vector>

namespace quillbarn {

using ResponseHeaders = std::vector<std::pair<const char*, std::string>>;

// Answers a request of the app's scheme with `body`, which the response holds on to until it has
// been read, under the given content type and any further headers.
void finishSchemeRequest(WebKitURISchemeRequest* request, int status, const char* reason,
                         const char* contentType, GBytes* body,
                         const ResponseHeaders& extraHeaders = {});

}  // namespace quillbarn
