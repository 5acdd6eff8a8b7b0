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

// quillbarn-cli's help: the whole of it, and that of each group of subcommands sharing a first
// word ("json": json format, json minify, json to-yaml), each with its options and an example.
struct CliGroupHelp {
  std::string_view name;
  std::string_view help;
};

std::string_view cliHelp();

std::span<const CliGroupHelp> cliGroupHelps();

}  // namespace quillbarn
