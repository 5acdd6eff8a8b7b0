/*
 * Leaves parsing and failure handling to runCommand while the handler fills a separate byte
 * buffer, emptied on failure so no partial result is returned.
 */
#include "core/bytes_command.h"

namespace quillbarn {

BytesReply runBytesCommand(std::string_view name, std::string_view argsJson, std::string_view input,
                           BytesHandler handler) {
  std::string output;
  CommandReply reply = runCommand(
      name, argsJson, [&](const CommandArgs& args) { return handler(args, input, output); });
  if (!reply.ok) output.clear();
  return {reply.ok, std::move(reply.text), std::move(output)};
}

}  // namespace quillbarn
