#pragma once

#include <gio/gio.h>

namespace quillbarn {

// Makes the web processes paint on the CPU unless the user's environment says otherwise. Call
// before the first web process starts: they take the choice from the environment.
void chooseCpuPainting();

// A launch context for other programs (the system's link handler), which leaves out the painting
// choice made for the app's own web processes. The caller owns it.
GAppLaunchContext* newLaunchContextForOthers();

}  // namespace quillbarn
