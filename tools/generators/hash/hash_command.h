#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, algorithm} -> the digest's hex text.
CommandResult hashTextCommand(const CommandArgs& args);

// quillbarn-cli hash ALGORITHM [FILE]: the digest of the file's bytes as they are (standard
// input without a file or for "-"), on a line of its own. The file is hashed as it is read, so
// its size is not bounded by memory.
int hashCli(CliIo& io);

}  // namespace quillbarn
