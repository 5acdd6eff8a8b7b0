#include "tools/command_table.h"

#include <array>

#include "core/greet.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/encoders/base64_text/base64_text.h"
#include "tools/encoders/gzip/gzip_text.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/jwt_decode/jwt_command.h"
#include "tools/encoders/unicode_escape/unicode_escape.h"
#include "tools/encoders/url_escape/url_escape.h"
#include "tools/formatters/json_format/json_format.h"

namespace quillbarn {
namespace {

struct Command {
  std::string_view name;
  CommandHandler handler;
};

constexpr std::array kCommands = {
    Command{"greet", greet},
    Command{"jwt_decode", decodeJwtCommand},
};

// The quillbarn-cli names sit beside the commands so the two cannot drift apart.
constexpr std::array kTextCommands = {
    TextCommand{"json_format", "json", "format", formatJson},
    TextCommand{"json_minify", "json", "minify", minifyJson},
    TextCommand{"json_to_yaml", "json", "to-yaml", jsonToYaml},
    TextCommand{"yaml_to_json", "yaml", "to-json", yamlToJson},
    TextCommand{"html_encode", "html", "encode", encodeHtml},
    TextCommand{"html_decode", "html", "decode", decodeHtml},
    TextCommand{"url_encode", "url", "encode", encodeUrl},
    TextCommand{"url_decode", "url", "decode", decodeUrl},
    TextCommand{"base64_encode", "base64", "encode", encodeBase64Text},
    TextCommand{"base64_decode", "base64", "decode", decodeBase64Text},
    TextCommand{"gzip_compress", "gzip", "compress", compressGzipText},
    TextCommand{"gzip_decompress", "gzip", "decompress", decompressGzipText},
    TextCommand{"unicode_escape", "unicode", "encode", escapeUnicode},
    TextCommand{"unicode_unescape", "unicode", "decode", unescapeUnicode},
};

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
constexpr std::array kCliCommands = {
    CliCommand{"jwt", "decode [文件]", runJwtCli},
    // The text forms are the rows above; this one reads and writes raw bytes.
    CliCommand{"gzip", "--raw compress|decompress [文件]", runGzipRawCli},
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
