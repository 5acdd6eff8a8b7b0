#include "tools/command_table.h"

#include <array>

#include "core/greet.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/formatters/css_format/css_format.h"
#include "tools/formatters/html_format/html_format.h"
#include "tools/formatters/json_format/json_format.h"
#include "tools/formatters/markup/markup_minify.h"
#include "tools/formatters/sql_format/sql_format.h"
#include "tools/formatters/xml_format/xml_format.h"

namespace quillbarn {
namespace {

struct Command {
  std::string_view name;
  CommandHandler handler;
};

constexpr std::array kCommands = {
    Command{"greet", greet},
};

// The quillbarn-cli names sit beside the commands so the two cannot drift apart.
constexpr std::array kTextCommands = {
    TextCommand{"json_format", "json", "format", formatJson},
    TextCommand{"json_minify", "json", "minify", minifyJson},
    TextCommand{"json_to_yaml", "json", "to-yaml", jsonToYaml},
    TextCommand{"yaml_to_json", "yaml", "to-json", yamlToJson},
    TextCommand{"sql_format", "sql", "format", formatSql},
    TextCommand{"sql_minify", "sql", "minify", minifySql},
    TextCommand{"xml_format", "xml", "format", formatXml},
    TextCommand{"xml_minify", "xml", "minify", minifyXml},
    TextCommand{"html_format", "html", "format", formatHtml},
    TextCommand{"html_minify", "html", "minify", minifyHtml},
    TextCommand{"css_format", "css", "format", formatCss},
    TextCommand{"css_minify", "css", "minify", minifyCss},
};

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
constexpr std::array<CliCommand, 0> kCliCommands = {};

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
