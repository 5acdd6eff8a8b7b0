#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, from, to}: c, f, k; the line as a JSON string.
CommandResult tempConvertCommand(const CommandArgs& args);
int tempCli(CliIo& io);  // temp 从 到 [温度]

}  // namespace quillbarn
