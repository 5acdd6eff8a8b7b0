#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {length, upper, lower, digits, symbols} -> one password.
CommandResult passwordGenerateCommand(const CommandArgs& args);

// quillbarn-cli password [-l LENGTH] [-n COUNT] [--no-upper] [--no-lower] [--no-digits]
// [--no-symbols]: COUNT passwords (1 unless given), one per line.
int passwordCli(CliIo& io);

}  // namespace quillbarn
