#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace quillbarn {

// Blocks every load of http, https, ws and wss from the page and its frames, whatever starts
// it (fetch, XHR, pictures, scripts, style sheets, beacons, sockets, event streams): 匠匣 works
// offline, and nothing a page shows may reach the network. The rules are compiled once and
// kept in `storeDirectory`. `ready` is called on the main thread once the filter is in place,
// or with the reason it could not be.
void installOfflineFilter(WebKitUserContentManager* manager, const std::string& storeDirectory,
                          std::function<void(const char* error)> ready);

}  // namespace quillbarn
