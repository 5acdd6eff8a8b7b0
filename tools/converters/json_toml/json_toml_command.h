#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, dates}: the TOML text; dates as TomlWriteOptions::dates.
CommandResult jsonToTomlCommand(const CommandArgs& args);

int tomlCli(CliIo& io);  // toml to-json [文件] | toml from-json [--dates] [文件]

}  // namespace quillbarn
