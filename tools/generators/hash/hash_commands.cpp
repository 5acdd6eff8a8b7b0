/*
 * Answers a hash request from named arguments or from the command line's words. An algorithm name
 * that is not known ends the first with a CommandError and the second through io.fail, in both
 * before anything is hashed.
 */
#include "tools/generators/hash/hash_commands.h"

#include "core/cli/options.h"
#include "tools/generators/hash/hash.h"

namespace quillbarn {

CommandResult hashTextCommand(const CommandArgs& args) {
  const std::string text = args.string("text");
  const std::string name = args.string("algorithm");
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(name);
  if (!algorithm) throw CommandError(unknownHashAlgorithmMessage(name));
  StringSink digest;
  if (std::optional<std::string> message = hashText(text, *algorithm, digest)) {
    throw CommandError(*message);
  }
  return textReply(digest.text);
}

int hashCli(CliIo& io) {
  const auto args = io.args();
  // One word is the algorithm alone; a second one names the input, for which "-" stands in
  // otherwise.
  if (args.empty() || args.size() > 2) return io.usage();
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(args[0]);
  if (!algorithm) return io.fail(unknownHashAlgorithmMessage(args[0]));
  try {
    Digest digest(*algorithm);
    if (!io.readInChunks(args.size() == 2 ? args[1] : "-",
                         [&digest](std::string_view chunk) { digest.update(chunk); })) {
      return kCliFailure;
    }
    io.out().write(digest.hex());
  } catch (const CommandError& error) {
    return io.fail(error.what());
  }
  // Reached only when the block above has succeeded, so a failure leaves no stray line feed.
  io.out().write("\n");
  return 0;
}

}  // namespace quillbarn
