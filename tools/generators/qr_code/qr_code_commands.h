#pragma once

#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {

// {text} -> {png: the picture of the QR code, in Base64}.
CommandReply generateQrCodeCommand(const CommandArgs& args);

// quillbarn-cli qr TEXT -o FILE.png: writes the picture of the QR code for TEXT.
int qrCli(CliIo& io);

}  // namespace quillbarn
