#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/cli/cli_io.h"
#include "core/failure.h"

namespace quillbarn {

// The input of a subcommand: the file named by its argument at `fileIndex`, or standard input
// when the arguments end before it (or it is "-"). nullopt once the reason why it cannot be read
// has been printed.
std::optional<std::string_view> readCliInput(CliIo& io, std::size_t fileIndex);

// Prints the message of a failed `result` and returns kCliFailure; 0 when it succeeded.
template <typename T>
int cliStatus(CliIo& io, const Expected<T>& result) {
  return result ? 0 : io.fail(result.error().message);
}

}  // namespace quillbarn
