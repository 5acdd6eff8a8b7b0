#pragma once

#include "core/cli/cli_io.h"

namespace quillbarn {

// `quillbarn-cli gzip --raw compress|decompress [FILE]`: the text operations' work on raw bytes,
// so that the result can be checked against gzip itself.
int gzipCli(CliIo& io);

}  // namespace quillbarn
