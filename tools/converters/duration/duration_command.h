#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, from, to}: unit codes; the line as a JSON string.
CommandResult durationConvertCommand(const CommandArgs& args);
int durationCli(CliIo& io);  // duration 从 到 [数值]

}  // namespace quillbarn
