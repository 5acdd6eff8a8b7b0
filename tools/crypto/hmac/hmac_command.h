#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {algorithm, key, text} -> the HMAC as lower-case hex.
CommandResult hmacCommand(const CommandArgs& args);

// quillbarn-cli hmac ALGORITHM [--key-file FILE] [FILE]
int hmacCli(CliIo& io);
inline constexpr std::string_view kHmacCliSynopsis =
    "SHA-256|SHA-384|SHA-512 [--key-file 密钥文件] [文件]   "
    "HMAC（密钥取文件首行，无密钥文件时用内置密钥）";

}  // namespace quillbarn
