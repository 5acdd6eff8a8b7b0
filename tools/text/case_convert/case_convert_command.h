#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, mode} -> the converted text.
CommandResult caseConvertCommand(const CommandArgs& args);

// quillbarn-cli case MODE [FILE]
int caseCli(CliIo& io);

}  // namespace quillbarn
