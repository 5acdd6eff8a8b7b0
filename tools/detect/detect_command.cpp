#include "tools/detect/detect_command.h"

#include <ctime>
#include <string>

#include "tools/detect/detect.h"

namespace quillbarn {

CommandResult detectCommand(const CommandArgs& args) {
  const std::int64_t now = args.has("now") ? args.integer("now", 0, 253402300799999) / 1000
                                           : static_cast<std::int64_t>(std::time(nullptr));
  return rowsReply(detectTools(args.string("text"), now));
}

int detectCli(CliIo& io) {
  if (io.args().size() > 1) return io.usage();
  // Only the start is kept, one byte past what detection reads to tell it that the text goes on,
  // so that a file of any size costs no more memory.
  std::string start;
  const bool read =
      io.readInChunks(io.args().empty() ? "-" : io.args()[0], [&start](std::string_view chunk) {
        const std::size_t room = kDetectedBytes + 1 - start.size();
        start.append(chunk.substr(0, room));
      });
  if (!read) return kCliFailure;
  return printRows(io, detectTools(start, static_cast<std::int64_t>(std::time(nullptr))));
}

}  // namespace quillbarn
