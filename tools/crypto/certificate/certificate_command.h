#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, now (Unix milliseconds)} -> {cards: [{title, rows: [{label, value}]}]}.
CommandResult certificateReadCommand(const CommandArgs& args);

// quillbarn-cli cert [FILE]: PEM or DER, each card as its title and then a line per row.
int certCli(CliIo& io);

}  // namespace quillbarn
