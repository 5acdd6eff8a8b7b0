#pragma once

#include <string>
#include <string_view>

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// Bytes command: the file in, {quality}; the new file out, with {originalSize, compressedSize,
// originalKb, compressedKb, savedPercent, keptOriginal}.
CommandResult imageCompressCommand(const CommandArgs& args, std::string_view input,
                                   std::string& output);

// quillbarn-cli image compress FILE [-q QUALITY] -o OUT
int imageCli(CliIo& io);

}  // namespace quillbarn
