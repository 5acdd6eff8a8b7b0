#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {password, rounds} -> a new "$2b$" hash.
CommandResult bcryptHashCommand(const CommandArgs& args);
// {password, hash} -> "密码匹配" or "密码不匹配".
CommandResult bcryptVerifyCommand(const CommandArgs& args);

// quillbarn-cli bcrypt hash [-c COST] [FILE] | bcrypt verify HASH [FILE]; verify ends with
// status 0 when the password matches and 1 when it does not.
int bcryptCli(CliIo& io);

}  // namespace quillbarn
