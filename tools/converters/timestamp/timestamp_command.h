#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, unit, now?}: the rows of one value, or the column of several lines. `now` (milliseconds
// since 1970, the page's clock) is what the relative row counts from; the system clock without it.
CommandResult timestampConvertCommand(const CommandArgs& args);
int timestampCli(CliIo& io);  // timestamp [--unit auto|s|ms|us|ns] [值]…

}  // namespace quillbarn
