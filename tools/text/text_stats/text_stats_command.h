#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text} -> the figures in display order, each with its label: [{"label":"总字符数","value":14},…]
CommandResult textStatsCommand(const CommandArgs& args);

// quillbarn-cli stats [FILE]: one line per figure, "label: count".
int statsCli(CliIo& io);

}  // namespace quillbarn
