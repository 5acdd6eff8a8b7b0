#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"
#include "tools/text/text_stats/text_stats.h"

namespace quillbarn {

// {text} -> the figures in display order, each with its label: [{"label":"总字符数","value":14},…]
CommandResult textStatsCommand(const CommandArgs& args);

// The command's reply for the figures of a text.
CommandResult textStatsReply(const TextStats& stats);

// quillbarn-cli stats [FILE]: one line per figure, "label: count".
int statsCli(CliIo& io);

}  // namespace quillbarn
