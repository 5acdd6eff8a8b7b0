#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

CommandResult dateConvertCommand(const CommandArgs& args);  // {text}: the seven rows
int dateCli(CliIo& io);                                     // date [日期]

}  // namespace quillbarn
