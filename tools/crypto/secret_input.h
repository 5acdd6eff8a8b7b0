#pragma once

// Where the crypto commands take their secrets from: the bridge's arguments, or a file or
// standard input of quillbarn-cli (never its command line, which other users can see).

#include <optional>
#include <string_view>
#include <vector>

#include "core/command.h"
#include "tools/command_table.h"
#include "tools/crypto/secret.h"

namespace quillbarn {

// The exit status of quillbarn-cli when a step has failed and printed its reason.
inline constexpr int kCliFailure = 1;

// The string argument `name`, held as a secret.
SecretString secretArgument(const CommandArgs& args, std::string_view name);

// The key or password in the file at `path` ("-" for standard input) without one final line
// break, which the window's one-line fields cannot hold either. nullopt once the reason has
// been printed.
std::optional<SecretString> readSecretLine(CliIo& io, std::string_view path);

// Finds "OPTION VALUE" among `args` and takes both out: the value, or nullopt when the option
// is absent. An option without a value stays in `args`, for the caller's check to refuse.
std::optional<std::string_view> takeOption(std::vector<std::string_view>& args,
                                           std::string_view option);

}  // namespace quillbarn
