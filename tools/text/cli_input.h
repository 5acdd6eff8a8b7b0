#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {

// The exit status of a failed quillbarn-cli run.
inline constexpr int kCliFailure = 1;

// The input of a text tool's subcommand: the file named by its argument at `fileIndex`, or
// standard input when the arguments end before it (or it is "-"). nullopt once the reason why it
// cannot be read has been printed.
std::optional<std::string_view> readCliInput(CliIo& io, std::size_t fileIndex);

// `quillbarn-cli NAME [FILE]` for a text operation: reads the input, writes the result or prints
// the operation's message. Returns the exit status.
int runCliTextOperation(CliIo& io, TextOperation operation);

}  // namespace quillbarn
