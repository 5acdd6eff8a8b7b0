#include "tools/command_table.h"

#include <array>

#include "core/greet.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/formatters/json_format/json_format.h"
#include "tools/text/case_convert/case_convert.h"
#include "tools/text/cli_input.h"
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
    Command{"markdown_render",
            [](const CommandArgs& args) { return runTextOperation(args, renderMarkdown); }},
    Command{"text_diff", textDiffCommand},
    Command{"text_stats", textStatsCommand},
    Command{"case_convert", caseConvertCommand},
    Command{"text_reverse",
            [](const CommandArgs& args) { return runTextOperation(args, reverseText); }},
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
    CliCommand{"markdown", "[文件]",
               [](CliIo& io) { return runCliTextOperation(io, renderMarkdown); }},
    CliCommand{"diff", "文件A 文件B", textDiffCli},
    CliCommand{"stats", "[文件]", textStatsCli},
    CliCommand{"case", "upper|lower|title|camel|snake [文件]", caseConvertCli},
    CliCommand{"reverse", "[文件]", [](CliIo& io) { return runCliTextOperation(io, reverseText); }},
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
