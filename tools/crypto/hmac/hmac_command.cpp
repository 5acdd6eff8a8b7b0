/*
 * Offers the HMAC tool to two front ends: a command with named arguments and a command line with a
 * hash, an optional key file and an optional input. Both check the hash name before they read a
 * key or a text, and both collect the hex in a StringSink. The command holds its text whole, while
 * the command line streams it through the piecewise function.
 */
#include "tools/crypto/hmac/hmac_command.h"

#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/crypto/hmac/hmac.h"
#include "tools/crypto/secret_input.h"

namespace quillbarn {
namespace {

// "sha256", "SHA256" and "sha-256" all name SHA-256 on the command line.
std::string shownHashName(std::string_view typed) {
  std::string name;
  for (const char c : typed) name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  // "sha256" is "SHA256" by now and becomes "SHA-" + "256". "MD5" comes back unchanged, for the
  // caller to reject.
  if (!name.starts_with("SHA") || name.starts_with("SHA-")) return name;
  return "SHA-" + name.substr(3);
}

}  // namespace

CommandResult hmacCommand(const CommandArgs& args) {
  const std::string algorithm = args.string("algorithm");
  if (!isOfferedHmacHash(algorithm)) {
    return failure("命令 hmac 的参数 algorithm 必须是 SHA-256、SHA-384 或 SHA-512");
  }
  const SecretString key = secretArgument(args, "key");
  const SecretString text = secretArgument(args, "text");
  StringSink mac;
  if (Expected<> computed = computeHmac(algorithm, key.view(), text.view(), mac); !computed) {
    return failure(computed.error());
  }
  return textReply(mac.text);
}

int hmacCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<std::string_view> keyPath = takeOption(args, "--key-file");
  if (args.empty() || args.size() > 2) return io.usage();
  const std::string algorithm = shownHashName(args[0]);
  if (!isOfferedHmacHash(algorithm)) return io.usage();
  const std::string_view inputPath = args.size() == 2 ? args[1] : "-";
  std::optional<SecretString> key;
  if (keyPath) {
    key = readKeyFile(io, *keyPath, inputPath);
    if (!key) return kCliFailure;
  }
  // The text is read in chunks: a file of any size, never held whole.
  bool read = true;
  StringSink mac;
  const TextPieces text = [&](const auto& consume) { read = io.readInChunks(inputPath, consume); };
  const Expected<> computed =
      computeHmacOfPieces(algorithm, key ? key->view() : std::string_view(), text, mac);
  // This must come before `computed` is used: after a read that broke off, the MAC covers just the
  // chunks that arrived and must not be printed.
  if (!read) return kCliFailure;
  if (!computed) return cliStatus(io, computed);
  io.out().write(mac.text);
  io.out().write("\n");
  return 0;
}

}  // namespace quillbarn
