#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, separator, nested, bom}: the CSV text. separator is ",", ";" or "\t"; nested "dotted"
// or "json".
CommandResult jsonToCsvCommand(const CommandArgs& args);
// {text, separator, typed}: the JSON text.
CommandResult csvToJsonCommand(const CommandArgs& args);

int jsonToCsvCli(
    CliIo& io);  // json-to-csv [--separator ,|;|tab] [--nested dotted|json] [--bom] [文件]
int csvToJsonCli(CliIo& io);  // csv-to-json [--separator ,|;|tab] [--typed] [文件]

}  // namespace quillbarn
