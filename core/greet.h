#pragma once

#include "core/command.h"

namespace quillbarn {

// The host's own command: {name} -> a one-line greeting from the host.
CommandResult greet(const CommandArgs& args);

}  // namespace quillbarn
