#include "tools/generators/qr_code/qr_code_command.h"

#include "core/cli/input.h"
#include "core/text/base64.h"
#include "tools/generators/qr_code/qr_code.h"

namespace quillbarn {

CommandResult qrGenerateCommand(const CommandArgs& args) {
  const Expected<std::string> png = qrCodeForText(args.string("text"));
  if (!png) return failure(png.error());
  json::Builder reply;
  reply.beginObject();
  reply.key("png");
  reply.string(encodeBase64(*png));
  reply.end();
  return jsonReply(std::move(reply).finish());
}

int qrCli(CliIo& io) {
  const auto args = io.args();
  std::optional<std::string_view> text;
  std::optional<std::string_view> path;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size() && !path) {
      path = args[++i];
    } else if (!text) {
      text = args[i];
    } else {
      return io.usage();
    }
  }
  if (!text || !path) return io.usage();
  const Expected<std::string> png = qrCodeForText(*text);
  if (!png) return cliStatus(io, png);
  return io.writeFile(*path, *png) ? 0 : kCliFailure;
}

}  // namespace quillbarn
