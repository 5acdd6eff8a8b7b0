#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, params?}: {"rows": [{"label", "value"}, …], "params": [{"name", "value"}, …]}. `params`,
// when given, is the JSON text of such a list of parameters, which then make the query.
CommandResult urlParseCommand(const CommandArgs& args);
int urlCli(CliIo& io);  // url parse [--param 名=值]… [网址]

}  // namespace quillbarn
