#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {bits} -> {publicKey, privateKey}, both Base64 DER.
CommandResult rsaGenerateCommand(const CommandArgs& args);

// quillbarn-cli rsa [-b BITS]: the public key on the first line, the private key on the second.
int rsaCli(CliIo& io);

}  // namespace quillbarn
