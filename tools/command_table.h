#pragma once

#include <span>
#include <string_view>

#include "core/command.h"

namespace quillbarn {

// A command that turns one text into another: {text} -> a JSON string. quillbarn-cli offers it
// as `quillbarn-cli GROUP VERB [FILE]`.
struct TextCommand {
  std::string_view name;
  std::string_view cliGroup;
  std::string_view cliVerb;
  TextOperation operation;
};

std::span<const TextCommand> textCommands();

}  // namespace quillbarn
