#include "tools/command_table.h"

#include <array>

#include "core/greet.h"
#include "tools/converters/converter_commands.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/formatters/json_format/json_format.h"
#include "tools/generators/hash/hash_commands.h"
#include "tools/generators/lorem/lorem_commands.h"
#include "tools/generators/password/password_commands.h"
#include "tools/generators/qr_code/qr_code_commands.h"
#include "tools/generators/uuid/uuid_commands.h"
#include "tools/text/case_convert/case_convert.h"
#include "tools/text/markdown/markdown.h"
#include "tools/text/reverse/reverse.h"
#include "tools/text/text_base64/text_base64.h"
#include "tools/text/text_diff/text_diff.h"
#include "tools/text/text_stats/text_stats.h"

namespace quillbarn {
namespace {

struct Command {
  std::string_view name;
  CommandHandler handler;
};

constexpr std::array kCommands = {
    Command{"greet", greet},
    Command{"date_convert", converters::dateCommand},
    Command{"base_convert", converters::baseCommand},
    Command{"duration_convert", converters::durationCommand},
    Command{"temp_convert", converters::temperatureCommand},
    Command{"color_convert", converters::colorCommand},
    Command{"hash_text", hashTextCommand},
    Command{"password_generate", generatePasswordCommand},
    Command{"uuid_generate", generateUuidsCommand},
    Command{"lorem_generate", generateLoremCommand},
    Command{"qr_generate", generateQrCodeCommand},
    Command{"markdown_render", markdownCommand},
    Command{"text_diff", textDiffCommand},
    Command{"text_stats", textStatsCommand},
    Command{"case_convert", caseConvertCommand},
    Command{"text_reverse", reverseCommand},
};

// The quillbarn-cli names sit beside the commands so the two cannot drift apart.
constexpr std::array kTextCommands = {
    TextCommand{"json_format", "json", "format", formatJson},
    TextCommand{"json_minify", "json", "minify", minifyJson},
    TextCommand{"json_to_yaml", "json", "to-yaml", jsonToYaml},
    TextCommand{"yaml_to_json", "yaml", "to-json", yamlToJson},
    TextCommand{"text_base64_encode", "base64-text", "encode", encodeTextBase64},
    TextCommand{"text_base64_decode", "base64-text", "decode", decodeTextBase64},
};

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
constexpr std::array kCliCommands = {
    CliCommand{"date", "[日期]", converters::runDateCli},
    CliCommand{"base", "2|8|10|16 [数字]", converters::runBaseCli},
    CliCommand{"duration", "ms|s|min|h|d ms|s|min|h|d [数值]", converters::runDurationCli},
    CliCommand{"temp", "c|f|k c|f|k [温度]", converters::runTemperatureCli},
    CliCommand{"color", "[颜色]", converters::runColorCli},
    CliCommand{"hash", "md5|sha1|sha256|sha384|sha512 [文件]", hashCli},
    CliCommand{"password",
               "[-l 长度] [-n 数量] [--no-upper] [--no-lower] [--no-digits] [--no-symbols]",
               passwordCli},
    CliCommand{"uuid", "[-n 数量] [--upper] [--no-hyphens]", uuidCli},
    CliCommand{"lorem", "[-m paragraphs|sentences|words] [-n 数量]", loremCli},
    CliCommand{"qr", "文本 -o 文件.png", qrCli},
    CliCommand{"markdown", "[文件]", markdownCli},
    CliCommand{"diff", "文件A 文件B", textDiffCli},
    CliCommand{"stats", "[文件]", textStatsCli},
    CliCommand{"case", "upper|lower|title|camel|snake [文件]", caseConvertCli},
    CliCommand{"reverse", "[文件]", reverseCli},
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
