/*
 * Runs GZip on raw bytes from the command line, compressing as a stream but decompressing the
 * input as a whole.
 */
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
  const std::string_view path = args.size() == 3 ? args[2] : "-";
  if (args[1] == "compress") {
    // Compressed while it is read, and written as it is compressed.
    GzipWriter gzip([&io](std::string_view bytes) { io.writeBytes(bytes); });
    // A failed read skips finish(), so the output may already hold the start of a member but not
    // its trailer.
    if (!io.readInChunks(path, [&gzip](std::string_view bytes) { gzip.add(bytes); })) {
      return kCliFailure;
    }
    // Input of up to 1 MiB is still held in the writer and is compressed only here.
    gzip.finish();
    return 0;
  }
  const std::optional<std::string_view> input = readCliInput(io, 2);
  if (!input) return kCliFailure;
  const Expected<ByteBuffer> plain = gunzipBytes(*input);
  if (plain) io.writeBytes(plain->view());
  return cliStatus(io, plain);
}

}  // namespace quillbarn
