#pragma once

#include "core/cli/cli_io.h"
#include "core/command.h"

namespace quillbarn {

// {bits} -> {publicKey, privateKey}, both Base64 DER.
CommandResult rsaGenerateCommand(const CommandArgs& args);

// quillbarn-cli rsa [-b BITS]: the public key on the first line, the private key on the second.
int rsaCli(CliIo& io);
inline constexpr std::string_view kRsaCliSynopsis =
    "[-b 1024|2048|4096]   生成 RSA 密钥对：首行公钥 (SPKI)，次行私钥 (PKCS#8)，均为 Base64 DER";

}  // namespace quillbarn
