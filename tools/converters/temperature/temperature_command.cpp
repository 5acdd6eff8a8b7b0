/*
 * Binds convertTemperature and its scale codes to the command and command-line runners that unit
 * converters share, so both ways in accept the same codes.
 */
#include "tools/converters/temperature/temperature_command.h"

#include <string_view>

#include "tools/converters/conversion_command.h"
#include "tools/converters/temperature/temperature.h"

namespace quillbarn {
namespace {

bool isTemperatureScale(std::string_view code) { return temperatureSymbol(code).has_value(); }

// The check and its message travel together: a code without a symbol, such as "r", is answered
// with this text.
constexpr UnitCodes kTemperatureScales = {isTemperatureScale, "温度单位必须是 c、f 或 k"};

}  // namespace

CommandResult tempConvertCommand(const CommandArgs& args) {
  return runUnitCommand(args, kTemperatureScales, convertTemperature);
}

int tempCli(CliIo& io) { return runUnitCli(io, kTemperatureScales, convertTemperature); }

}  // namespace quillbarn
