#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

// The converters' bridge commands and quillbarn-cli subcommands. A command replies with
// {"rows": [{"label", "value"}, …]} (the colour adds "swatch", a CSS colour), or with the one
// line of a duration or temperature as a JSON string. A subcommand prints the same rows, one a
// line, taking the value from its last arguments or else from standard input.
namespace quillbarn {

CommandResult dateConvertCommand(const CommandArgs& args);      // {text}
CommandResult baseConvertCommand(const CommandArgs& args);      // {text, base: 2|8|10|16}
CommandResult durationConvertCommand(const CommandArgs& args);  // {text, from, to}: unit codes
CommandResult tempConvertCommand(const CommandArgs& args);      // {text, from, to}: c, f, k
CommandResult colorConvertCommand(const CommandArgs& args);     // {text}

int dateCli(CliIo& io);      // date [日期]
int baseCli(CliIo& io);      // base 进制 [数字]
int durationCli(CliIo& io);  // duration 从 到 [数值]
int tempCli(CliIo& io);      // temp 从 到 [温度]
int colorCli(CliIo& io);     // color [颜色]

}  // namespace quillbarn
