/*
 * Connects the number converter to the app's command and to the command line. Both ways in pass
 * the base through baseOf as text, so they accept the same four bases and give the same message,
 * and convertNumberBase runs only with a base that passed.
 */
#include "tools/converters/number_base/number_base_command.h"

#include <string>
#include <string_view>

#include "core/cli/input.h"
#include "tools/converters/conversion_command.h"
#include "tools/converters/number_base/number_base.h"

namespace quillbarn {
namespace {

constexpr const char* kBadBase = "进制必须是 2、8、10 或 16";

// The base written as `text`, or kBadBase.
Expected<int> baseOf(std::string_view text) {
  // Compares whole texts, so "016" or "+8" is no base although its number would be.
  for (const int base : {2, 8, 10, 16}) {
    if (text == std::to_string(base)) return base;
  }
  return failure(kBadBase);
}

}  // namespace

CommandResult baseConvertCommand(const CommandArgs& args) {
  // The range check lets 3 through and baseOf then refuses it; 36 already fails the range check,
  // with a message that names the parameter.
  const Expected<int> base = baseOf(std::to_string(args.integer("base", 2, 16)));
  if (!base) return failure(base.error());
  return rowsReply(convertNumberBase(args.string("text"), *base));
}

int baseCli(CliIo& io) {
  if (io.args().empty()) return io.usage();
  const Expected<int> base = baseOf(io.args()[0]);
  if (!base) return cliStatus(io, base);
  return printConversion(io, 1,
                         [&](std::string_view value) { return convertNumberBase(value, *base); });
}

}  // namespace quillbarn
