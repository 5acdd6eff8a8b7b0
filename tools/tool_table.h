#pragma once

// The commands and subcommands of every tool, made at build time from the tools' declarations
// (tools/declarations.mjs), in catalogue order.

#include <span>
#include <string_view>
#include <variant>

#include "core/bytes_command.h"
#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

struct ToolCommand {
  std::string_view name;
  // The words of its quillbarn-cli subcommand, for a text or query operation ("json format").
  std::string_view cli;
  std::variant<TextOperation, QueryOperation, CommandHandler, BytesHandler> run;
};

std::span<const ToolCommand> toolCommands();

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
std::span<const CliCommand> toolSubcommands();

// The name of every tool command, whichever program runs it, in catalogue order.
std::span<const std::string_view> toolCommandNames();

// A command that one of quillbarn-cli's helper programs runs rather than this program: a tool
// command by its name (and its words, for a text or query operation), or a subcommand by its
// words alone. Only quillbarn-cli's own table has any.
struct CommandElsewhere {
  std::string_view name;
  std::string_view cli;
  std::string_view program;  // "quillbarn-cli-crypto"
};

std::span<const CommandElsewhere> commandsElsewhere();

// The lines of the usage, one for each subcommand of every program.
std::string_view cliUsageLines();

// quillbarn-cli's help: the whole of it, and that of each group of subcommands sharing a first
// word ("json": json format, json minify, json to-yaml), each with its options and an example.
struct CliGroupHelp {
  std::string_view name;
  std::string_view help;
};

std::string_view cliHelp();

std::span<const CliGroupHelp> cliGroupHelps();

}  // namespace quillbarn
