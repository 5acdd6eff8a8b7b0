#pragma once

#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {

// {count, uppercase, hyphens} -> an array of `count` UUIDs.
CommandReply generateUuidsCommand(const CommandArgs& args);

// quillbarn-cli uuid [-n COUNT] [--upper] [--no-hyphens]: COUNT UUIDs (1 unless given), one per
// line.
int uuidCli(CliIo& io);

}  // namespace quillbarn
