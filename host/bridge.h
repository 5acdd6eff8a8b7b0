#pragma once

#include <webkit2/webkit2.h>

namespace quillbarn {

// Registers the `quillbarn` script message handler: the page posts {command, args: JSON text,
// call: its number for the call} and gets a Promise of the result as JSON text or a rejection
// with the error text. Commands of the command table run in a worker process, waited for on a
// thread; the reply is sent from the main thread. cancel_command {call} ends a call at once;
// command_progress {call} tells how far it has got.
void installBridge(WebKitUserContentManager* manager);

// True while a command started from the page has not finished.
bool bridgeCommandsRunning();

}  // namespace quillbarn
