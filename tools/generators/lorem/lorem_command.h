#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {mode, count} -> the placeholder text.
CommandResult loremGenerateCommand(const CommandArgs& args);

// quillbarn-cli lorem [-m paragraphs|sentences|words] [-n COUNT]: the text (3 paragraphs unless
// told otherwise) and a line feed.
int loremCli(CliIo& io);

}  // namespace quillbarn
