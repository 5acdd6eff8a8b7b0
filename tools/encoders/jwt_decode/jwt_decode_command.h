#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// The command jwt_decode: {text} -> {"header": JSON text, "payload": JSON text}.
CommandResult jwtDecodeCommand(const CommandArgs& args);

// `quillbarn-cli jwt decode [FILE]`: prints the header and the payload, each followed by a line
// feed, so that the output is a stream of two JSON documents.
int jwtCli(CliIo& io);

}  // namespace quillbarn
