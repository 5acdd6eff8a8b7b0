#pragma once

#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {

// {mode, count} -> the placeholder text.
CommandReply generateLoremCommand(const CommandArgs& args);

// quillbarn-cli lorem [-m paragraphs|sentences|words] [-n COUNT]: the text (3 paragraphs unless
// told otherwise) and a line feed.
int loremCli(CliIo& io);

}  // namespace quillbarn
