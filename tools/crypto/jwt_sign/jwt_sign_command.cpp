#include "tools/crypto/jwt_sign/jwt_sign_command.h"

#include <chrono>
#include <limits>
#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/crypto/jwt_sign/jwt_sign.h"
#include "tools/crypto/secret_input.h"

namespace quillbarn {
namespace {

constexpr std::string_view kDefaultHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();

std::int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int signFromCli(CliIo& io, std::vector<std::string_view>& args, std::string_view keyPath) {
  const std::string_view header = takeOption(args, "--header").value_or(kDefaultHeader);
  if (args.size() > 1) return io.usage();
  const std::string_view inputPath = args.empty() ? "-" : args[0];
  const std::optional<SecretString> key = readKeyFile(io, keyPath, inputPath);
  if (!key) return kCliFailure;
  const std::optional<std::string_view> payload = io.readInput(inputPath);
  if (!payload) return kCliFailure;
  const Expected<std::string> token = signJwt(header, *payload, key->view());
  if (!token) return cliStatus(io, token);
  io.out().write(*token);
  io.out().write("\n");
  return 0;
}

int verifyFromCli(CliIo& io, std::vector<std::string_view>& args, std::string_view keyPath) {
  std::int64_t now = secondsNow();
  if (const std::optional<std::string_view> given = takeOption(args, "--now")) {
    const std::optional<std::int64_t> parsed = parseOptionNumber(*given, -kLatest, kLatest);
    if (!parsed) return io.usage();
    now = *parsed;
  }
  if (args.size() > 1) return io.usage();
  const std::string_view inputPath = args.empty() ? "-" : args[0];
  const std::optional<SecretString> key = readKeyFile(io, keyPath, inputPath);
  if (!key) return kCliFailure;
  const std::optional<std::string_view> token = io.readInput(inputPath);
  if (!token) return kCliFailure;
  const Expected<JwtChecks> checks = verifyJwt(*token, key->view(), now);
  if (!checks) return cliStatus(io, checks);
  io.out().write(describeJwtChecks(*checks));
  io.out().write("\n");
  return checks->passed() ? 0 : kCliFailure;
}

}  // namespace

CommandResult jwtSignCommand(const CommandArgs& args) {
  const SecretString key = secretArgument(args, "key");
  const Expected<std::string> token =
      signJwt(args.string("header"), args.string("payload"), key.view());
  if (!token) return failure(token.error());
  return textReply(*token);
}

CommandResult jwtVerifyCommand(const CommandArgs& args) {
  const SecretString key = secretArgument(args, "key");
  const Expected<JwtChecks> checks =
      verifyJwt(args.string("token"), key.view(), args.integer("now", -kLatest, kLatest));
  if (!checks) return failure(checks.error());
  return textReply(describeJwtChecks(*checks));
}

int jwtSignCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<std::string_view> keyPath = takeOption(args, "--key-file");
  if (args.empty() || !keyPath) return io.usage();
  const std::string_view action = args[0];
  args.erase(args.begin());
  if (action == "sign") return signFromCli(io, args, *keyPath);
  if (action == "verify") return verifyFromCli(io, args, *keyPath);
  return io.usage();
}

}  // namespace quillbarn
