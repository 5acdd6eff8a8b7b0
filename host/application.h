#pragma once

#include <string>

#include "app_context.h"
#include "host_options.h"

namespace quillbarn {

// Opens the window `main` with its web view and runs the event loop until the window is closed.
// False with `error` set when the application could not run.
bool runApplication(const AppContext& context, const HostOptions& options, std::string& error);

}  // namespace quillbarn
