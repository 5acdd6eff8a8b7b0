/*
 * Checks analyseColour against a table of values, each run as a test of its own. A row with an
 * empty rgb expects the refusal message, and the others expect both notations.
 */
#include "tools/graphics/colour_picker/colour_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"

namespace quillbarn {
namespace {

struct Case {
  std::string value;
  std::string hex;
  std::string rgb;  // empty when the value is refused
};

// GoogleTest finds this overload by argument-dependent lookup and names a case by its value
// instead of dumping the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.value; }

class Analyse : public testing::TestWithParam<Case> {};

TEST_P(Analyse, GivesBothNotations) {
  const Case& c = GetParam();
  const auto outcome = analyseColour(c.value);
  if (c.rgb.empty()) {
    EXPECT_EQ(messageOf(outcome), "无效的颜色格式");
    return;
  }
  // Ends the test on a refusal, since the lines below dereference the outcome.
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->hex, c.hex);
  EXPECT_EQ(outcome->rgb, c.rgb);
}

// The refused rows are a missing hash, a digit too few, a digit too many, a non-hex digit and an
// empty value.
INSTANTIATE_TEST_SUITE_P(Cases, Analyse,
                         testing::ValuesIn(std::vector<Case>{
                             {"#4f46e5", "#4f46e5", "rgb(79, 70, 229)"},
                             {"#000000", "#000000", "rgb(0, 0, 0)"},
                             {"#ffffff", "#ffffff", "rgb(255, 255, 255)"},
                             {"#4F46E5", "#4f46e5", "rgb(79, 70, 229)"},
                             {"4f46e5", "", ""},
                             {"#4f46e", "", ""},
                             {"#4f46e5f", "", ""},
                             {"#4f46eg", "", ""},
                             {"", "", ""},
                         }));

}  // namespace
}  // namespace quillbarn
