#include "tools/graphics/svg_preview/svg_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string input;
  std::string shown;    // the text made into a picture
  std::string message;  // the error line, when it fails
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.input); }

class SvgPreview : public testing::TestWithParam<Case> {};

TEST_P(SvgPreview, GivesTheTextToShowOrTheMessage) {
  const Case& c = GetParam();
  const auto outcome = svgForPreview(c.input);
  if (c.message.empty()) {
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, c.shown);
  } else {
    EXPECT_EQ(messageOf(outcome), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgPreview,
                         testing::ValuesIn(std::vector<Case>{
                             {"<svg/>", "<svg/>", ""},
                             {"\n  <svg>\n</svg>\u3000\ufeff", "<svg>\n</svg>", ""},
                             // Not checked here: the web view decides what draws.
                             {"not svg at all", "not svg at all", ""},
                             {"", "", "请输入 SVG 代码"},
                             {" \t\r\n\u00a0\u2028\u3000", "", "请输入 SVG 代码"},
                         }));

}  // namespace
}  // namespace quillbarn
