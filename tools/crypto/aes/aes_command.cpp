/*
 * Carries AES requests from the command interface and from the command line to the cipher
 * functions, and turns their results into a reply or an exit status. The commands gather output in
 * a sink and reply once the call succeeds, while aesCli lets the cipher write straight to
 * io.out(). Encryption there streams its input, but decryption loads the input whole.
 */
#include "tools/crypto/aes/aes_command.h"

#include <vector>

#include "core/cli/input.h"
#include "core/cli/options.h"
#include "tools/crypto/aes/aes.h"
#include "tools/crypto/secret_input.h"

namespace quillbarn {

CommandResult aesEncryptCommand(const CommandArgs& args) {
  const SecretString key = secretArgument(args, "key");
  const SecretString text = secretArgument(args, "text");
  StringSink encrypted;
  if (Expected<> done = encryptAes(key.view(), text.view(), encrypted); !done) {
    return failure(done.error());
  }
  return textReply(encrypted.text);
}

CommandResult aesDecryptCommand(const CommandArgs& args) {
  const SecretString key = secretArgument(args, "key");
  const std::string encrypted = args.string("text");
  SecretSink text;
  if (Expected<> done = decryptAes(key.view(), encrypted, text); !done) {
    return failure(done.error());
  }
  return textReply(text.text.view());
}

int aesCli(CliIo& io) {
  std::vector<std::string_view> args(io.args().begin(), io.args().end());
  const std::optional<std::string_view> keyPath = takeOption(args, "--key-file");
  if (!keyPath || args.empty() || args.size() > 2 ||
      (args[0] != "encrypt" && args[0] != "decrypt")) {
    return io.usage();
  }
  // Settled before the key is read, because readKeyFile takes the input path as well as its own.
  const std::string_view inputPath = args.size() == 2 ? args[1] : "-";
  const std::optional<SecretString> key = readKeyFile(io, *keyPath, inputPath);
  if (!key) return kCliFailure;
  if (args[0] == "encrypt") {
    // The text is read in chunks and encrypted as it comes: a file of any size.
    bool read = true;
    const TextPieces text = [&](const auto& consume) {
      read = io.readInChunks(inputPath, consume);
    };
    const Expected<> done = encryptAesOfPieces(key->view(), text, io.out());
    // Tested before `done`, since encrypting the pieces that did arrive may succeed although the
    // read broke off. If encryption fails without asking for the text, `read` is still true and
    // `done` supplies the message.
    if (!read) return kCliFailure;
    if (!done) return cliStatus(io, done);
    io.out().write("\n");
    return 0;
  }
  // Decryption needs the whole text: nothing is written before the padding shows the key right.
  const std::optional<std::string_view> input = io.readInput(inputPath);
  if (!input) return kCliFailure;
  return cliStatus(io, decryptAes(key->view(), *input, io.out()));
}

}  // namespace quillbarn
