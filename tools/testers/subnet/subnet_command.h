#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, address, split}: {"rows": [{"label", "value"}, …]}.
CommandResult subnetCommand(const CommandArgs& args);
int subnetCli(CliIo& io);  // subnet 网段 [--contains 地址] [--split 前缀长度]

}  // namespace quillbarn
