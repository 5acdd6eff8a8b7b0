/*
 * Offers the case conversion as a command and as a CLI subcommand. Both look up the mode before
 * converting, so an unknown one produces no converted text.
 */
#include "tools/text/case_convert/case_convert_command.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/cli/input.h"
#include "tools/text/case_convert/case_convert.h"

namespace quillbarn {

CommandResult caseConvertCommand(const CommandArgs& args) {
  const Expected<CaseMode> mode = caseModeNamed(args.string("mode"));
  if (!mode) return failure(mode.error());
  StringSink converted;
  convertCase(args.string("text"), *mode, converted);
  return textReply(converted.text);
}

int caseCli(CliIo& io) {
  // MODE is required and FILE optional, so one or two arguments are accepted.
  if (io.args().empty() || io.args().size() > 2) return io.usage();
  const Expected<CaseMode> mode = caseModeNamed(io.args()[0]);
  if (!mode) return cliStatus(io, mode);
  const std::optional<std::string_view> text = readCliInput(io, 1);
  if (!text) return kCliFailure;
  convertCase(*text, *mode, io.out());
  return 0;
}

}  // namespace quillbarn
