/*
 * Exposes convertDate as a command replying with rows and a subcommand whose value starts at
 * argument 0.
 */
#include "tools/converters/date/date_command.h"

#include "tools/converters/conversion_command.h"
#include "tools/converters/date/date.h"

namespace quillbarn {

CommandResult dateConvertCommand(const CommandArgs& args) {
  return rowsReply(convertDate(args.string("text")));
}

int dateCli(CliIo& io) { return printConversion(io, 0, convertDate); }

}  // namespace quillbarn
