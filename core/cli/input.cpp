#include "core/cli/input.h"

namespace quillbarn {

std::optional<std::string_view> readCliInput(CliIo& io, std::size_t fileIndex) {
  return io.readInput(io.args().size() > fileIndex ? io.args()[fileIndex] : "-");
}

int runCliTextOperation(CliIo& io, TextOperation operation) {
  if (io.args().size() > 1) return io.usage();
  const std::optional<std::string_view> text = readCliInput(io, 0);
  if (!text) return kCliFailure;
  return cliStatus(io, applyTextOperation(operation, *text, io.out()));
}

}  // namespace quillbarn
