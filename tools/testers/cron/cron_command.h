#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {text, count, now}: {"rows": [{"label", "value"}, …]}, the meaning and the next run times
// after `now` (milliseconds since 1970, the page's clock).
CommandResult cronExplainCommand(const CommandArgs& args);
int cronCli(CliIo& io);  // cron 表达式 [--from ISO时间] [-n 数量]

}  // namespace quillbarn
