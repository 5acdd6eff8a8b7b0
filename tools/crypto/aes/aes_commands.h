#pragma once

#include "core/command.h"
#include "tools/command_table.h"

namespace quillbarn {

// {key, text} -> the Base64 text of IV and ciphertext.
CommandReply aesEncryptCommand(const CommandArgs& args);
// {key, text} -> the decrypted text.
CommandReply aesDecryptCommand(const CommandArgs& args);

// quillbarn-cli aes encrypt|decrypt --key-file FILE [FILE]
int runAesCli(CliIo& io);
inline constexpr std::string_view kAesCliSynopsis =
    "encrypt|decrypt --key-file 密钥文件 [文件]   AES-CBC 加密/解密（密钥取文件首行）";

}  // namespace quillbarn
