#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

enum class CaseMode { kUpper, kLower, kTitle, kCamel, kSnake };

// The mode named by its key ("upper", "lower", "title", "camel", "snake").
std::optional<CaseMode> caseModeNamed(std::string_view key);

// Rewrites WTF-8 text in the letter-case style of `mode`. Upper and lower case follow Unicode's
// default full case mappings without locale tailoring; title, camel and snake see only ASCII
// letters, digits and the underscore as word characters.
std::string convertCase(std::string_view text, CaseMode mode);

// {text, mode} -> the converted text.
CommandResult caseConvertCommand(const CommandArgs& args);

// quillbarn-cli case MODE [FILE]
int caseCli(CliIo& io);

}  // namespace quillbarn
