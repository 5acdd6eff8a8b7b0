/*
 * Offers the digest as a command with named arguments and as a command-line tool. Both settle the
 * algorithm before hashing anything. The command goes through hashText and its UTF-8 conversion,
 * while the tool feeds raw chunks to a Digest and so skips the refusal of empty text.
 */
#include "tools/generators/hash/hash_command.h"

#include "core/cli/input.h"
#include "tools/generators/hash/hash.h"

namespace quillbarn {

CommandResult hashTextCommand(const CommandArgs& args) {
  const std::string text = args.string("text");
  const std::string name = args.string("algorithm");
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(name);
  if (!algorithm) return failure(unknownHashAlgorithmMessage(name));
  StringSink digest;
  if (Expected<> hashed = hashText(text, *algorithm, digest); !hashed) {
    return failure(hashed.error());
  }
  return textReply(digest.text);
}

int hashCli(CliIo& io) {
  const auto args = io.args();
  if (args.empty() || args.size() > 2) return io.usage();
  const std::optional<HashAlgorithm> algorithm = hashAlgorithmNamed(args[0]);
  if (!algorithm) return io.fail(unknownHashAlgorithmMessage(args[0]));
  Digest digest(*algorithm);
  if (!io.readInChunks(args.size() == 2 ? args[1] : "-",
                       [&digest](std::string_view chunk) { digest.update(chunk); })) {
    // Leaves before hex() is asked, so input that could not be read to its end yields no digest.
    return kCliFailure;
  }
  const Expected<std::string> hex = digest.hex();
  if (!hex) return cliStatus(io, hex);
  io.out().write(*hex);
  io.out().write("\n");
  return 0;
}

}  // namespace quillbarn
