#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {count, uppercase, hyphens} -> an array of `count` UUIDs.
CommandResult uuidGenerateCommand(const CommandArgs& args);

// quillbarn-cli uuid [-n COUNT] [--upper] [--no-hyphens]: COUNT UUIDs (1 unless given), one per
// line.
int uuidCli(CliIo& io);

}  // namespace quillbarn
