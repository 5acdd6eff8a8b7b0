#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text} -> {png: the picture of the QR code, in Base64}.
CommandResult qrGenerateCommand(const CommandArgs& args);

// quillbarn-cli qr TEXT -o FILE.png: writes the picture of the QR code for TEXT.
int qrCli(CliIo& io);

}  // namespace quillbarn
