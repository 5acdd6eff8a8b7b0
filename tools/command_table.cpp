#include "tools/command_table.h"

#include <array>

#include "core/greet.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/crypto/aes/aes_commands.h"
#include "tools/crypto/bcrypt/bcrypt_commands.h"
#include "tools/crypto/hmac/hmac_commands.h"
#include "tools/crypto/rsa/rsa_commands.h"
#include "tools/formatters/json_format/json_format.h"

namespace quillbarn {
namespace {

struct Command {
  std::string_view name;
  CommandHandler handler;
};

constexpr std::array kCommands = {
    Command{"greet", greet},
    Command{"aes_encrypt", aesEncryptCommand},
    Command{"aes_decrypt", aesDecryptCommand},
    Command{"rsa_generate", rsaGenerateCommand},
    Command{"hmac", hmacCommand},
    Command{"bcrypt_hash", bcryptHashCommand},
    Command{"bcrypt_verify", bcryptVerifyCommand},
};

// The quillbarn-cli names sit beside the commands so the two cannot drift apart.
constexpr std::array kTextCommands = {
    TextCommand{"json_format", "json", "format", formatJson},
    TextCommand{"json_minify", "json", "minify", minifyJson},
    TextCommand{"json_to_yaml", "json", "to-yaml", jsonToYaml},
    TextCommand{"yaml_to_json", "yaml", "to-json", yamlToJson},
};

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
constexpr std::array kCliCommands = {
    CliCommand{"aes", kAesCliSynopsis, runAesCli},
    CliCommand{"rsa", kRsaCliSynopsis, runRsaCli},
    CliCommand{"hmac", kHmacCliSynopsis, runHmacCli},
    CliCommand{"bcrypt", kBcryptCliSynopsis, runBcryptCli},
};

}  // namespace

std::span<const TextCommand> textCommands() { return kTextCommands; }

std::span<const CliCommand> cliCommands() { return kCliCommands; }

std::vector<std::string_view> commandNames() {
  std::vector<std::string_view> names;
  for (const Command& command : kCommands) names.push_back(command.name);
  for (const TextCommand& command : kTextCommands) names.push_back(command.name);
  return names;
}

CommandReply invokeCommand(std::string_view name, std::string_view argsJson) {
  for (const Command& command : kCommands) {
    if (command.name == name) return runCommand(name, argsJson, command.handler);
  }
  for (const TextCommand& command : kTextCommands) {
    if (command.name != name) continue;
    return runCommand(name, argsJson, [&command](const CommandArgs& args) {
      return runTextOperation(args, command.operation);
    });
  }
  return {false, "未知命令: " + std::string(name)};
}

}  // namespace quillbarn
