/*
 * Converts a duration between units by way of milliseconds: the factor table gives the size of
 * each unit, and convertDuration multiplies by one factor and divides by the other, so 90 s in min
 * is 90 × 1000 ÷ 60000 = 1.5. Both factors are dereferenced unchecked, so the codes must have been
 * tested beforehand.
 */
#include "tools/converters/duration/duration.h"

#include <array>
#include <utility>

#include "core/text/number_text.h"
#include "core/text/whitespace.h"
#include "tools/converters/decimal_prefix.h"

namespace quillbarn {

std::optional<double> durationUnitFactor(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, double>, 5> kFactors = {{
      {"ms", 1},
      {"s", 1000},
      {"min", 60000},
      {"h", 3600000},
      {"d", 86400000},
  }};
  for (const auto& [unit, factor] : kFactors) {
    // The match is exact and case-sensitive: "H" is no unit.
    if (unit == code) return factor;
  }
  return std::nullopt;
}

Expected<std::vector<Row>> convertDuration(std::string_view text, std::string_view from,
                                           std::string_view to) {
  const std::string_view input = trimWhitespace(text);
  if (input.empty()) return failure("请输入时长数值");
  const std::optional<double> value = readDecimalPrefix(input);
  // A number too large for a double also arrives here as nullopt and gets this message.
  if (!value || *value < 0) return failure("请输入有效的正数");
  // Multiplied first, then divided, never rounded: 1.1 h is 66.00000000000001 min.
  const double result = *value * *durationUnitFactor(from) / *durationUnitFactor(to);
  return std::vector<Row>{{"", std::string(input) + " " + std::string(from) + " = " +
                                   numberText(result) + " " + std::string(to)}};
}

}  // namespace quillbarn
