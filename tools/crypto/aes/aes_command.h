#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {key, text} -> the Base64 text of IV and ciphertext.
CommandResult aesEncryptCommand(const CommandArgs& args);
// {key, text} -> the decrypted text.
CommandResult aesDecryptCommand(const CommandArgs& args);

// quillbarn-cli aes encrypt|decrypt --key-file FILE [FILE]
int aesCli(CliIo& io);

}  // namespace quillbarn
