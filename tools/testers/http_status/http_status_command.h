#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// The command http_status: {code} -> {code, phrase, name, description}.
CommandResult httpStatusCommand(const CommandArgs& args);

// quillbarn-cli http-status CODE
int httpStatusCli(CliIo& io);

}  // namespace quillbarn
