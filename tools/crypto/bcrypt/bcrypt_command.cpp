/*
 * Exposes bcrypt hashing and verification as commands and as the verbs of a command line tool.
 * bcryptCli removes the verb and hands the remaining arguments to the matching helper, which reads
 * the password through readSecretLine and never takes it from the arguments themselves. A mismatch
 * is an answer, not an error: the command replies normally, and the command line prints it.
 */
#include "tools/crypto/bcrypt/bcrypt_command.h"

#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/crypto/bcrypt/bcrypt.h"
#include "tools/crypto/secret_input.h"

namespace quillbarn {
namespace {

constexpr int kDefaultCost = 10;

int hashFromCli(CliIo& io, std::vector<std::string_view>& args) {
  std::int64_t cost = kDefaultCost;
  if (const std::optional<std::string_view> chosen = takeOption(args, "-c")) {
    // The bounds also make the later narrowing to int lossless.
    const std::optional<std::int64_t> parsed =
        parseOptionNumber(*chosen, kMinBcryptCost, kMaxBcryptCost);
    if (!parsed) return io.usage();
    cost = *parsed;
  }
  // Counted after takeOption has removed -c and its value, so at most a password file is left.
  if (args.size() > 1) return io.usage();
  const std::optional<SecretString> password = readSecretLine(io, args.empty() ? "-" : args[0]);
  if (!password) return kCliFailure;
  if (const Expected<> hashed =
          hashBcryptPassword(password->view(), static_cast<int>(cost), io.out());
      !hashed) {
    return cliStatus(io, hashed);
  }
  io.out().write("\n");
  return 0;
}

int verifyFromCli(CliIo& io, const std::vector<std::string_view>& args) {
  // The first argument is the hash; without a second, the password is read from "-".
  if (args.empty() || args.size() > 2) return io.usage();
  const std::optional<SecretString> password = readSecretLine(io, args.size() == 2 ? args[1] : "-");
  if (!password) return kCliFailure;
  const Expected<bool> matches = verifyBcryptPassword(password->view(), args[0]);
  if (!matches) return cliStatus(io, matches);
  io.out().write(*matches ? kBcryptMatch : kBcryptMismatch);
  io.out().write("\n");
  // The verdict is already printed, so a mismatch shows only in the status, which it shares with
  // real failures.
  return *matches ? 0 : kCliFailure;
}

}  // namespace

CommandResult bcryptHashCommand(const CommandArgs& args) {
  const SecretString password = secretArgument(args, "password");
  const auto cost = static_cast<int>(args.integer("rounds", kMinBcryptCost, kMaxBcryptCost));
  StringSink hash;
  if (const Expected<> hashed = hashBcryptPassword(password.view(), cost, hash); !hashed) {
    return failure(hashed.error());
  }
  return textReply(hash.text);
}

CommandResult bcryptVerifyCommand(const CommandArgs& args) {
  const SecretString password = secretArgument(args, "password");
  const std::string hash = args.string("hash");
  const Expected<bool> matches = verifyBcryptPassword(password.view(), hash);
  if (!matches) return failure(matches.error());
  return textReply(*matches ? kBcryptMatch : kBcryptMismatch);
}

int bcryptCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  // Guards the access to args[0] below.
  if (args.empty()) return io.usage();
  const std::string_view verb = args[0];
  args.erase(args.begin());
  if (verb == "hash") return hashFromCli(io, args);
  if (verb == "verify") return verifyFromCli(io, args);
  return io.usage();
}

}  // namespace quillbarn
