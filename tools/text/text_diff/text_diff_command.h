#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {a, b} -> {"summary":"新增 1 行，删除 1 行","added":1,"removed":1,
//            "rows":[["same"|"removed"|"added", line], …]}
CommandResult textDiffCommand(const CommandArgs& args);

// The command's reply comparing `a` with `b`.
CommandResult textDiffReply(std::string_view a, std::string_view b);

// quillbarn-cli diff A B: a summary line, then one line per row: two spaces, "- " or "+ " before
// the line.
int diffCli(CliIo& io);

}  // namespace quillbarn
