/*
 * Binds convertDuration to the shared unit runners for the command and the command line, giving
 * both the same unit test and refusal message, so the two entry points accept the same codes.
 */
#include "tools/converters/duration/duration_command.h"

#include <string_view>

#include "tools/converters/conversion_command.h"
#include "tools/converters/duration/duration.h"

namespace quillbarn {
namespace {

bool isDurationUnit(std::string_view code) { return durationUnitFactor(code).has_value(); }

constexpr UnitCodes kDurationUnits = {isDurationUnit, "时长单位必须是 ms、s、min、h 或 d"};

}  // namespace

CommandResult durationConvertCommand(const CommandArgs& args) {
  return runUnitCommand(args, kDurationUnits, convertDuration);
}

int durationCli(CliIo& io) { return runUnitCli(io, kDurationUnits, convertDuration); }

}  // namespace quillbarn
