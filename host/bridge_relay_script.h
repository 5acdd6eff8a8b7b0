#pragma once

namespace quillbarn {

// The host's message handler lives in a script world of its own, which the host enters only in
// the app's top-level document: no frame, whatever its origin, can post to it. This script runs
// there and relays the page's calls, which the page makes by dispatching a "quillbarn-invoke"
// event on document (see workbench/bridge.js); each answer goes back as a "quillbarn-reply" event
// on window.
extern const char* const bridgeRelayScript;

}  // namespace quillbarn
