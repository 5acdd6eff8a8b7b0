#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace quillbarn {

// Sends every connection the network process would still open (pre-connects of links and
// navigations the policy cancels, anything the content filter cannot see) to a proxy on the
// loopback address that refuses it, so no packet leaves the machine and no name is looked up.
// The proxy's port is held bound but never listened on for the life of the process, so nothing
// else can answer there. The app's own scheme is not a network scheme and is untouched. False
// with `error` set when no such port could be held.
bool refuseAllConnections(WebKitWebsiteDataManager* manager, std::string& error);

}  // namespace quillbarn
