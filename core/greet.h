#pragma once

#include "core/command.h"

namespace quillbarn {

// The host's own command: {name} -> a one-line greeting from the host.
CommandReply greet(const CommandArgs& args);

}  // namespace quillbarn
