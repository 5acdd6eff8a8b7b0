#pragma once

#include "core/command.h"
#include "tools/command_table.h"

// The converters' bridge commands and quillbarn-cli subcommands. A command replies with
// {"rows": [{"label", "value"}, …]} (the colour adds "swatch", a CSS colour), or with the one
// line of a duration or temperature as a JSON string. A subcommand prints the same rows, one a
// line, taking the value from its last arguments or else from standard input.
namespace quillbarn::converters {

CommandReply dateCommand(const CommandArgs& args);         // {text}
CommandReply baseCommand(const CommandArgs& args);         // {text, base: 2|8|10|16}
CommandReply durationCommand(const CommandArgs& args);     // {text, from, to}: unit codes
CommandReply temperatureCommand(const CommandArgs& args);  // {text, from, to}: c, f, k
CommandReply colorCommand(const CommandArgs& args);        // {text}

int runDateCli(CliIo& io);         // date [日期]
int runBaseCli(CliIo& io);         // base 进制 [数字]
int runDurationCli(CliIo& io);     // duration 从 到 [数值]
int runTemperatureCli(CliIo& io);  // temp 从 到 [温度]
int runColorCli(CliIo& io);        // color [颜色]

}  // namespace quillbarn::converters
