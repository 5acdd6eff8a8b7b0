#include "tools/crypto/rsa/rsa_command.h"

#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/crypto/rsa/rsa.h"

namespace quillbarn {
namespace {

constexpr int kDefaultBits = 2048;

}  // namespace

CommandResult rsaGenerateCommand(const CommandArgs& args) {
  // A size the tool does not offer is a failed generation, whatever form it came in.
  int bits = 0;
  try {
    bits = static_cast<int>(args.integer("bits", 1024, 4096));
  } catch (const CommandError&) {
  }
  const Expected<RsaKeyPair> pair = generateRsaKeyPair(bits);
  if (!pair) return failure(pair.error());
  // Base64 needs no escaping; writing the reply directly leaves no unwiped copy of the private
  // key behind.
  std::string reply;
  reply.reserve(pair->publicKey.size() + pair->privateKey.size() + 32);
  reply.append(R"({"publicKey":")").append(pair->publicKey);
  reply.append(R"(","privateKey":")").append(pair->privateKey.view()).append(R"("})");
  return reply;
}

int rsaCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  std::int64_t bits = kDefaultBits;
  if (const std::optional<std::string_view> chosen = takeOption(args, "-b")) {
    const std::optional<std::int64_t> parsed = parseOptionNumber(*chosen, 1024, 4096);
    if (!parsed || !isOfferedRsaSize(*parsed)) return io.usage();
    bits = *parsed;
  }
  if (!args.empty()) return io.usage();
  const Expected<RsaKeyPair> pair = generateRsaKeyPair(static_cast<int>(bits));
  if (!pair) return cliStatus(io, pair);
  io.out().write(pair->publicKey);
  io.out().write("\n");
  io.out().write(pair->privateKey.view());
  io.out().write("\n");
  return 0;
}

}  // namespace quillbarn
