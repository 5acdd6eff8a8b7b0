#pragma once

// Where the crypto commands take their secrets from: the bridge's arguments, or a file or
// standard input of quillbarn-cli (never its command line, which other users can see).

#include <optional>
#include <string_view>

#include "core/cli/cli_io.h"
#include "core/command.h"
#include "tools/crypto/secret.h"

namespace quillbarn {

// The string argument `name`, held as a secret.
SecretString secretArgument(const CommandArgs& args, std::string_view name);

// The key or password in the file at `path` ("-" for standard input) without one final line
// break, which the window's one-line fields cannot hold either. nullopt once the reason has
// been printed.
std::optional<SecretString> readSecretLine(CliIo& io, std::string_view path);

// readSecretLine for the key of a subcommand whose input is at `inputPath`: the two cannot both
// come from standard input.
std::optional<SecretString> readKeyFile(CliIo& io, std::string_view keyPath,
                                        std::string_view inputPath);

}  // namespace quillbarn
