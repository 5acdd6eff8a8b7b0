/*
 * Offers the colour converter as a command and a subcommand. The command parses the text once
 * through colorOf and builds both the swatch and the rows from that colour; the subcommand only
 * prints rows.
 */
#include "tools/converters/color/color_command.h"

#include <utility>

#include "tools/converters/color/color.h"
#include "tools/converters/conversion_command.h"

namespace quillbarn {

CommandResult colorConvertCommand(const CommandArgs& args) {
  const Expected<Rgb> color = colorOf(args.string("text"));
  if (!color) return failure(color.error());
  json::Builder builder;
  builder.beginObject();
  builder.key("swatch");
  builder.string(cssColor(*color));
  addRows(builder, colorRows(*color));
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int colorCli(CliIo& io) { return printConversion(io, 0, convertColor); }

}  // namespace quillbarn
