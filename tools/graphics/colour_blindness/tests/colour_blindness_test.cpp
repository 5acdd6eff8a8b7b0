#include "tools/graphics/colour_blindness/colour_blindness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string colour;
  std::string type;
  Channels simulated;
  std::string message;  // the error line, when it fails
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row by type
// and colour.
void PrintTo(const Case& c, std::ostream* out) { *out << c.type << " " << quoted(c.colour); }

class Simulate : public testing::TestWithParam<Case> {};

TEST_P(Simulate, GivesTheSimulatedColourOrTheMessage) {
  const Case& c = GetParam();
  const auto outcome = simulateColourBlindness(c.colour, c.type);
  if (c.message.empty()) {
    ASSERT_TRUE(outcome) << outcome.error().message;
    EXPECT_EQ(outcome->simulated, c.simulated);
  } else {
    EXPECT_EQ(messageOf(outcome), c.message);
  }
}

// Shared by rows of a wrong length and rows with an unreadable pair, as the simulation gives one
// message for both.
const std::string kBad = "无效的颜色格式";

// Expected values follow from the weights: #FF0000 under deuteranopia gives 0.625 * 255 = 159.375,
// so 159, and 0.7 * 255 = 178.5, so 179. "12#3456" loses its "#" and reads as 18, 52, 86;
// tritanopia then gives green 0.95 * 52 + 0.05 * 86 = 53.7, so 54. "##4F46E5" loses just one "#"
// and is left with seven units, and the emoji row also has seven, since an emoji outside the basic
// plane takes two.
INSTANTIATE_TEST_SUITE_P(Cases, Simulate,
                         testing::ValuesIn(std::vector<Case>{
                             // The initial colour under every type.
                             {"#4F46E5", "protanopia", {75, 75, 229}, ""},
                             {"#4F46E5", "deuteranopia", {76, 76, 229}, ""},
                             {"#4F46E5", "tritanopia", {79, 78, 160}, ""},
                             {"#4F46E5", "achromatopsia", {91, 91, 91}, ""},
                             {"#FF0000", "protanopia", {145, 142, 0}, ""},
                             {"#FF0000", "deuteranopia", {159, 179, 0}, ""},
                             {"#FF0000", "tritanopia", {255, 0, 0}, ""},
                             {"#FF0000", "achromatopsia", {76, 76, 76}, ""},
                             // Every row sums to 1: the ends of the range stay where they are.
                             {"#FFFFFF", "protanopia", {255, 255, 255}, ""},
                             {"#ffffff", "tritanopia", {255, 255, 255}, ""},
                             {"#FFFFFF", "achromatopsia", {255, 255, 255}, ""},
                             {"#000000", "deuteranopia", {0, 0, 0}, ""},
                             // Halves round upward: 0.3 * 5 is 1.5, which gives 2; 1.495 gives 1.
                             {"#000500", "deuteranopia", {2, 2, 0}, ""},
                             {"#050000", "achromatopsia", {1, 1, 1}, ""},
                             {"#0A0000", "protanopia", {6, 6, 0}, ""},
                             // Forms the reader accepts.
                             {"4f46e5", "protanopia", {75, 75, 229}, ""},
                             {" #4F46E5 ", "protanopia", {75, 75, 229}, ""},
                             {"\u3000#4F46E5\n", "protanopia", {75, 75, 229}, ""},
                             {"12#3456", "tritanopia", {18, 54, 71}, ""},
                             // A pair is read from its start: "1g" is 1, "+f" is 15, " f" is 15.
                             {"1g+f f", "tritanopia", {1, 15, 15}, ""},
                             // A signed pair goes below 0 and is clamped before rounding.
                             {"-1-1-1", "achromatopsia", {0, 0, 0}, ""},
                             // Length counts UTF-16 units: six characters with one outside ASCII.
                             {"#12345é", "tritanopia", {18, 50, 25}, ""},
                             // Failures.
                             {"", "protanopia", {}, "请输入颜色值"},
                             {" \t ", "protanopia", {}, "请输入颜色值"},
                             {"#", "protanopia", {}, kBad},
                             {"#FFF", "protanopia", {}, kBad},
                             {"#4F46E5FF", "protanopia", {}, kBad},
                             {"##4F46E5", "protanopia", {}, kBad},
                             {"#GG0000", "protanopia", {}, kBad},
                             {"#0x0000", "protanopia", {}, kBad},
                             {"#12345😀", "protanopia", {}, kBad},
                             {"#4F46E5", "colourful", {}, "未知的色盲类型: colourful"},
                         }));

TEST(Simulate, ShowsTheOriginalClampedToTheChannelRange) {
  const auto outcome = simulateColourBlindness("-1ff7f", "protanopia");
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->original, (Channels{0, 255, 127}));
}

}  // namespace
}  // namespace quillbarn
