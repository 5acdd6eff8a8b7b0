#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// `detect` {text, now?}: the rows of detectTools, `now` in milliseconds (the clock's when absent).
CommandResult detectCommand(const CommandArgs& args);

// `detect [FILE]`: the same list, a tool and its reason a line.
int detectCli(CliIo& io);

}  // namespace quillbarn
