#include "tools/command_table.h"

#include <array>

#include "core/bytes_command.h"
#include "core/greet.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/formatters/json_format/json_format.h"
#include "tools/graphics/colour_blindness/colour_blindness.h"
#include "tools/graphics/colour_picker/colour_picker.h"
#include "tools/graphics/image_compress/image_compress.h"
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

// Commands that take and give bytes, over the host's byte channel.
struct BytesCommand {
  std::string_view name;
  BytesHandler handler;
};

constexpr std::array kBytesCommands = {
    BytesCommand{"image_compress", imageCompressCommand},
};

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
constexpr std::array kCliCommands = {
    CliCommand{"image", "compress 文件 [-q 质量] -o 输出文件", imageCompressCli},
};

}  // namespace

std::span<const TextCommand> textCommands() { return kTextCommands; }

std::span<const CliCommand> cliCommands() { return kCliCommands; }

std::vector<std::string_view> commandNames() {
  std::vector<std::string_view> names;
  for (const Command& command : kCommands) names.push_back(command.name);
  for (const TextCommand& command : kTextCommands) names.push_back(command.name);
  for (const BytesCommand& command : kBytesCommands) names.push_back(command.name);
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
  for (const BytesCommand& command : kBytesCommands) {
    if (command.name == name) return {false, "命令 " + std::string(name) + " 只能通过字节通道调用"};
  }
  return {false, "未知命令: " + std::string(name)};
}

BytesReply invokeBytesCommand(std::string_view name, std::string_view argsJson,
                              std::string_view input) {
  for (const BytesCommand& command : kBytesCommands) {
    if (command.name == name) return runBytesCommand(name, argsJson, input, command.handler);
  }
  return {false, "未知命令: " + std::string(name), {}};
}

}  // namespace quillbarn
