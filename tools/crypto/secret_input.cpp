/*
 * Copies secrets from command arguments, files or standard input into SecretString buffers, which
 * are wiped when they go.
 */
#include "tools/crypto/secret_input.h"

namespace quillbarn {

SecretString secretArgument(const CommandArgs& args, std::string_view name) {
  return SecretString(args.string(name));
}

std::optional<SecretString> readSecretLine(CliIo& io, std::string_view path) {
  std::optional<std::string_view> text = io.readInput(path);
  if (!text) return std::nullopt;
  // Only one break goes: "pw\r\n" gives "pw", "pw\n\n" keeps a newline, and "\n" gives an empty
  // secret.
  if (text->ends_with('\n')) text->remove_suffix(text->ends_with("\r\n") ? 2 : 1);
  return SecretString(*text);
}

std::optional<SecretString> readKeyFile(CliIo& io, std::string_view keyPath,
                                        std::string_view inputPath) {
  if (keyPath == "-" && inputPath == "-") {
    io.fail("密钥与输入不能都取自标准输入");
    return std::nullopt;
  }
  return readSecretLine(io, keyPath);
}

}  // namespace quillbarn
