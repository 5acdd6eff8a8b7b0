#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {algorithm, key, text} -> the HMAC as lower-case hex.
CommandResult hmacCommand(const CommandArgs& args);

// quillbarn-cli hmac ALGORITHM [--key-file FILE] [FILE]
int hmacCli(CliIo& io);

}  // namespace quillbarn
