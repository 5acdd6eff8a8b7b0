#include "tools/encoders/gzip/gzip_command.h"

#include "core/cli/input.h"
#include "tools/encoders/gzip/gzip_codec.h"

namespace quillbarn {

int gzipCli(CliIo& io) {
  const std::span<const std::string_view> args = io.args();
  if (args.size() < 2 || args.size() > 3 || args[0] != "--raw" ||
      (args[1] != "compress" && args[1] != "decompress")) {
    return io.usage();
  }
  const std::optional<std::string_view> input = readCliInput(io, 2);
  if (!input) return kCliFailure;
  if (args[1] == "compress") {
    io.writeBytes(gzipBytes(*input).view());
    return 0;
  }
  const Expected<ByteBuffer> plain = gunzipBytes(*input);
  if (plain) io.writeBytes(plain->view());
  return cliStatus(io, plain);
}

}  // namespace quillbarn
