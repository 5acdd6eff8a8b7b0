/*
 * Reads secrets into wiping strings and picks options out of a CLI argument list.
 */
#include "tools/crypto/secret_input.h"

#include <algorithm>

namespace quillbarn {

SecretString secretArgument(const CommandArgs& args, std::string_view name) {
  return SecretString(args.string(name));
}

std::optional<SecretString> readSecretLine(CliIo& io, std::string_view path) {
  std::optional<std::string_view> text = io.readInput(path);
  if (!text) return std::nullopt;
  // Only one line break goes: "Jefe\r\n" becomes "Jefe", while "a\n\n" keeps its first break.
  if (text->ends_with('\n')) text->remove_suffix(text->ends_with("\r\n") ? 2 : 1);
  return SecretString(*text);
}

std::optional<std::string_view> takeOption(std::vector<std::string_view>& args,
                                           std::string_view option) {
  const auto found = std::find(args.begin(), args.end(), option);
  if (found == args.end() || found + 1 == args.end()) return std::nullopt;
  // The value is copied out first because erase shifts the later elements and invalidates found.
  const std::string_view value = *(found + 1);
  args.erase(found, found + 2);
  return value;
}

}  // namespace quillbarn
