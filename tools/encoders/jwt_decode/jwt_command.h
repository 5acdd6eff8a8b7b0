#pragma once

#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {

// The command jwt_decode: {text} -> {"header": JSON text, "payload": JSON text}.
CommandReply decodeJwtCommand(const CommandArgs& args);

// `quillbarn-cli jwt decode [FILE]`: prints the header and the payload, each followed by a line
// feed, so that the output is a stream of two JSON documents.
int runJwtCli(CliIo& io);

}  // namespace quillbarn
