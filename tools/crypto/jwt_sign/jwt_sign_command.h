#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {header, payload, key} -> the signed token.
CommandResult jwtSignCommand(const CommandArgs& args);

// {token, key, now} -> the verdict and each check, one a line.
CommandResult jwtVerifyCommand(const CommandArgs& args);

// quillbarn-cli jwt-sign sign --key-file FILE [--header JSON] [PAYLOAD_FILE]
//               | verify --key-file FILE [--now SECONDS] [TOKEN_FILE]
int jwtSignCli(CliIo& io);

}  // namespace quillbarn
