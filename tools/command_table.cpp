#include "tools/command_table.h"

#include <array>

#include "core/greet.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/formatters/json_format/json_format.h"
#include "tools/graphics/colour_blindness/colour_blindness.h"
#include "tools/graphics/colour_picker/colour_picker.h"
#include "tools/graphics/svg_preview/svg_preview.h"

namespace quillbarn {
namespace {

struct Command {
  std::string_view name;
  CommandHandler handler;
};

constexpr std::array kCommands = {
    Command{"greet", greet},
    Command{"colour_blindness_simulate", colourBlindnessCommand},
    Command{"colour_picker_analyse", colourPickerCommand},
    Command{"svg_preview", svgPreviewCommand},
};

// The quillbarn-cli names sit beside the commands so the two cannot drift apart.
constexpr std::array kTextCommands = {
    TextCommand{"json_format", "json", "format", formatJson},
    TextCommand{"json_minify", "json", "minify", minifyJson},
    TextCommand{"json_to_yaml", "json", "to-yaml", jsonToYaml},
    TextCommand{"yaml_to_json", "yaml", "to-json", yamlToJson},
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
