#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text}: the rows and "swatch", the colour as CSS.
CommandResult colorConvertCommand(const CommandArgs& args);
int colorCli(CliIo& io);  // color [颜色]

}  // namespace quillbarn
