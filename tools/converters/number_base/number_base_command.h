#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

CommandResult baseConvertCommand(const CommandArgs& args);  // {text, base: 2|8|10|16}
int baseCli(CliIo& io);                                     // base 进制 [数字]

}  // namespace quillbarn
