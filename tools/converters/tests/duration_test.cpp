/*
 * Converts durations between units and compares the single line of text, or the error message,
 * with the expected string. A second test checks the unit factors, which count milliseconds.
 */
#include "tools/converters/duration/duration.h"

#include <gtest/gtest.h>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct DurationCase {
  const char* text;
  const char* from;
  const char* to;
  // One field serves both outcomes, since the test reduces a result or an error to one string.
  const char* line;  // or the message
};

void PrintTo(const DurationCase& durationCase, std::ostream* os) {
  *os << quoted(durationCase.text) << " " << durationCase.from << " -> " << durationCase.to;
}

class Duration : public testing::TestWithParam<DurationCase> {};

TEST_P(Duration, ConvertsWithTheFactorsOrNamesTheFault) {
  const Expected<std::vector<Row>> line =
      convertDuration(GetParam().text, GetParam().from, GetParam().to);
  // Picks the row or the message before comparing, so an unexpected outcome shows its text in the
  // failure.
  const std::string shown = line ? line->at(0).value : line.error().message;
  EXPECT_EQ(shown, GetParam().line);
  if (line) {
    EXPECT_EQ(line->at(0).label, "");
  }
}

// The left side repeats the trimmed input, so 1e3 stays 1e3, while the right side is the computed
// double, with its rounding visible. A result may overflow to Infinity. "-1e-400" underflows to
// zero and so is not refused as negative.
INSTANTIATE_TEST_SUITE_P(Cases, Duration,
                         testing::ValuesIn(std::vector<DurationCase>{
                             {"3600", "s", "min", "3600 s = 60 min"},
                             {"1", "ms", "d", "1 ms = 1.1574074074074074e-8 d"},
                             {"1.1", "h", "min", "1.1 h = 66.00000000000001 min"},
                             {"0.7", "d", "h", "0.7 d = 16.799999999999997 h"},
                             {"0", "d", "ms", "0 d = 0 ms"},
                             {"-0", "s", "s", "-0 s = 0 s"},
                             {"1e3", "s", "min", "1e3 s = 16.666666666666668 min"},
                             {"1e21", "ms", "ms", "1e21 ms = 1e+21 ms"},
                             {"1e308", "d", "ms", "1e308 d = Infinity ms"},
                             {" 90\u3000", "min", "h", "90 min = 1.5 h"},
                             {"", "s", "min", "请输入时长数值"},
                             {"\t \n", "s", "min", "请输入时长数值"},
                             {"abc", "s", "min", "请输入有效的正数"},
                             {"-1", "s", "min", "请输入有效的正数"},
                             {"-1e-400", "s", "min", "-1e-400 s = 0 min"},
                         }));

// Codes are case-sensitive, and minutes are "min", so "m" has no factor.
TEST(DurationUnits, KnowsTheFiveCodesOnly) {
  EXPECT_EQ(durationUnitFactor("ms"), 1);
  EXPECT_EQ(durationUnitFactor("d"), 86400000);
  EXPECT_EQ(durationUnitFactor("m"), std::nullopt);
  EXPECT_EQ(durationUnitFactor("S"), std::nullopt);
}

}  // namespace
}  // namespace quillbarn
