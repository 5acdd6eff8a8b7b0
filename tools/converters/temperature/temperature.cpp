#include "tools/converters/temperature/temperature.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/text/number_text.h"
#include "core/text/whitespace.h"
#include "tools/converters/decimal_prefix.h"

namespace quillbarn {
namespace {

double toCelsius(double value, std::string_view scale) {
  if (scale == "f") return (value - 32) * 5 / 9;
  if (scale == "k") return value - 273.15;
  return value;
}

double fromCelsius(double celsius, std::string_view scale) {
  if (scale == "f") return celsius * 9 / 5 + 32;
  if (scale == "k") return celsius + 273.15;
  return celsius;
}

}  // namespace

std::optional<std::string_view> temperatureSymbol(std::string_view scale) {
  if (scale == "c") return "℃";
  if (scale == "f") return "℉";
  if (scale == "k") return "K";
  return std::nullopt;
}

std::string twoDecimals(double value) {
  if (!(std::abs(value) < 1e21)) return numberText(value);
  if (value == 0) value = 0;  // minus zero itself is written "0.00"
  // to_chars rounds the exact value correctly (whatever the C library's locale) but sends exact
  // ties to the even neighbour. A tie at hundredths is an odd multiple of 1/8 (x.125, x.375, …),
  // exact in three decimals: written so, its last digit "5" is dropped and the hundredths are
  // rounded up in magnitude by hand.
  const double eighths = value * 8;
  const bool tie = eighths == std::floor(eighths) && std::fmod(eighths, 2) != 0;
  std::array<char, 40> buffer{};
  const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                     value, std::chars_format::fixed, tie ? 3 : 2);
  std::string rounded(buffer.data(), written.ptr);
  if (!tie) return rounded;
  rounded.pop_back();
  std::size_t at = rounded.size();
  while (at-- > 0) {
    if (rounded[at] == '.') continue;
    if (rounded[at] != '9') {
      if (rounded[at] == '-') break;
      ++rounded[at];
      return rounded;
    }
    rounded[at] = '0';
  }
  // Every digit was a 9: the carry adds a new leading digit.
  rounded.insert(value < 0 ? 1 : 0, 1, '1');
  return rounded;
}

Expected<std::vector<Row>> convertTemperature(std::string_view text, std::string_view from,
                                              std::string_view to) {
  const std::string_view input = trimWhitespace(text);
  if (input.empty()) return failure("请输入温度值");
  const std::optional<double> value = readDecimalPrefix(input);
  if (!value) return failure("请输入有效的数字");
  const double result = fromCelsius(toCelsius(*value, from), to);
  return std::vector<Row>{{"", numberText(*value) + std::string(*temperatureSymbol(from)) + " = " +
                                   twoDecimals(result) + std::string(*temperatureSymbol(to))}};
}

}  // namespace quillbarn
