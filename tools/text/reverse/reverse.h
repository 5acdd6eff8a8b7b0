#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/command.h"
#include "core/text/text_sink.h"
#include "tools/command_table.h"

namespace quillbarn {

// The text's code points in reverse order: a surrogate pair stays one code point, a lone
// surrogate is one, and combining sequences are not kept together. Never fails.
std::optional<std::string> reverseText(std::string_view text, TextSink& out);

// {text} -> the reversed text.
CommandReply reverseCommand(const CommandArgs& args);

// quillbarn-cli reverse [FILE]
int reverseCli(CliIo& io);

}  // namespace quillbarn
