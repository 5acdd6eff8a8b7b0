#include "tools/detect/detect_command.h"

#include <ctime>

#include "core/cli/input.h"
#include "tools/detect/detect.h"

namespace quillbarn {

CommandResult detectCommand(const CommandArgs& args) {
  const std::int64_t now = args.has("now") ? args.integer("now", 0, 253402300799999) / 1000
                                           : static_cast<std::int64_t>(std::time(nullptr));
  return rowsReply(detectTools(args.string("text"), now));
}

int detectCli(CliIo& io) {
  if (io.args().size() > 1) return io.usage();
  const std::optional<std::string_view> input = readCliInput(io, 0);
  if (!input) return kCliFailure;
  return printRows(io, detectTools(*input, static_cast<std::int64_t>(std::time(nullptr))));
}

}  // namespace quillbarn
