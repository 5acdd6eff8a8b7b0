/*
 * Picks a subcommand's input source from its arguments, with standard input as the fallback.
 */
#include "core/cli/input.h"

namespace quillbarn {

std::optional<std::string_view> readCliInput(CliIo& io, std::size_t fileIndex) {
  return io.readInput(io.args().size() > fileIndex ? io.args()[fileIndex] : "-");
}

}  // namespace quillbarn
