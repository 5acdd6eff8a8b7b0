/*
 * Checks the color converter through a table of inputs, each with either the three expected values
 * or the expected message. One parameterized test runs every row and compares both sides, so a row
 * that should fail also proves that no values came back. A separate test covers the CSS notation
 * used for the swatch.
 */
#include "tools/converters/color/color.h"

#include <gtest/gtest.h>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct ColorCase {
  // Also what PrintTo shows, so it identifies the row in a failure report.
  std::string text;
  // HEX, RGB and HSL values, or the message.
  std::vector<std::string> values;
  // Empty when the conversion should succeed; values is empty when it should fail.
  std::string error;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ColorCase.
void PrintTo(const ColorCase& colorCase, std::ostream* os) { *os << quoted(colorCase.text); }

class Color : public testing::TestWithParam<ColorCase> {};

TEST_P(Color, ShowsHexRgbAndHslOrTheMessage) {
  const Expected<std::vector<Row>> rows = convertColor(GetParam().text);
  // A success has no message and compares as "", which is what the successful rows hold in error.
  EXPECT_EQ(messageOf(rows).value_or(""), GetParam().error);
  std::vector<std::string> values;
  // A failure is replaced by an empty list, so the loop is safe to run in both cases and leaves
  // values empty.
  for (const Row& row : rows.value_or(std::vector<Row>{})) values.push_back(row.value);
  EXPECT_EQ(values, GetParam().values);
}

// Worked by hand for 79, 70, 229: lightness is (229 + 70) / 510 = 0.586, saturation 159 / (510 -
// 299) = 0.754, and hue 60 * (4 + 9 / 159) = 243.4.
const std::vector<std::string> kIndigo = {"#4f46e5", "rgb(79, 70, 229)", "hsl(243, 75%, 59%)"};

// Some rows pin less obvious results. "#FF0001" has a hue of 359.76, which rounds to 360 and is
// not wrapped to 0. In the row that starts with "rgbx", the incomplete "rgb(1,2)" is passed over
// and the first complete notation wins over the later one. The row "#-1+f 9" splits into "-1",
// "+f" and " 9", giving -1, 15 and 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, Color,
    testing::ValuesIn(std::vector<ColorCase>{
        {"#4F46E5", kIndigo, ""},
        {"  #4f46e5\u3000", kIndigo, ""},
        {"rgb(79,70,229)", kIndigo, ""},
        {"rgb(79, 70,  229)", kIndigo, ""},
        {"rgb(79,\u3000\t70,229)", kIndigo, ""},
        {"rgbx rgb(1,2) rgb(79,70,229) rgb(0,0,0)", kIndigo, ""},
        {"rgb(079,070,229);", kIndigo, ""},
        {"#abc", {"#aabbcc", "rgb(170, 187, 204)", "hsl(210, 25%, 73%)"}, ""},
        {"#FF0001", {"#ff0001", "rgb(255, 0, 1)", "hsl(360, 100%, 50%)"}, ""},
        {"#ffffff", {"#ffffff", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"}, ""},
        {"#000000", {"#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)"}, ""},
        {"#808080", {"#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)"}, ""},
        {"#00ff00", {"#00ff00", "rgb(0, 255, 0)", "hsl(120, 100%, 50%)"}, ""},
        {"#0000ff", {"#0000ff", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)"}, ""},
        // A pair reads as a hex prefix: the rest of the pair is ignored, a sign and leading
        // white space are allowed.
        {"#1z2y3x", {"#010203", "rgb(1, 2, 3)", "hsl(210, 50%, 1%)"}, ""},
        {"#-1+f 9", {"#-10f09", "rgb(-1, 15, 9)", "hsl(158, 114%, 3%)"}, ""},
        {"#\u3000f\u3000f\u3000f", {"#0f0f0f", "rgb(15, 15, 15)", "hsl(0, 0%, 6%)"}, ""},
        // No range check.
        {"rgb(300,0,0)", {"#12c0000", "rgb(300, 0, 0)", "hsl(0, 143%, 59%)"}, ""},
        {"", {}, "请输入颜色值"},
        {" \n", {}, "请输入颜色值"},
        {"#12zz56", {}, "无法识别的颜色格式"},
        {"#4F46E5FF", {}, "无法识别的颜色格式"},
        {"#4F46", {}, "无法识别的颜色格式"},
        {"##4F46E", {}, "无法识别的颜色格式"},
        {"#中中中", {}, "无法识别的颜色格式"},
        {"#😀😀😀", {}, "无法识别的颜色格式"},  // six UTF-16 units, no digits
        {"#a😀bc", {}, "无法识别的颜色格式"},
        {"rgb( 79,70,229)", {}, "无法识别的颜色格式"},
        {"rgb(79 ,70,229)", {}, "无法识别的颜色格式"},
        {"rgba(79,70,229,1)", {}, "无法识别的颜色格式"},
        {"RGB(79,70,229)", {}, "无法识别的颜色格式"},
        {"rgb(50%,0,0)", {}, "无法识别的颜色格式"},
        {"hsl(243, 75%, 59%)", {}, "无法识别的颜色格式"},
        {"4F46E5", {}, "无法识别的颜色格式"},
        {"red", {}, "无法识别的颜色格式"},
        {"rgb(99999999999999999999,0,0)", {}, "无法识别的颜色格式"},
    }));

// Goes through colorOf and cssColor directly, without rows. Each digit of the short form is
// doubled, so "a" becomes "aa", which is 170.
TEST(Color, SwatchIsTheRgbNotation) {
  const Expected<Rgb> color = colorOf("#abc");
  ASSERT_TRUE(color.has_value());
  EXPECT_EQ(cssColor(*color), "rgb(170, 187, 204)");
}

}  // namespace
}  // namespace quillbarn
