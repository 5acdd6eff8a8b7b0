/*
 * Runs svgForPreview over a table of inputs, each with either the exact text to show or the exact
 * message. The accepted cases pin down where xmlns is inserted and that nothing else changes; the
 * refused ones cover blank input, broken XML and foreign roots.
 */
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

// Names a failing case by its quoted input, which makes white space visible.
void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.input); }

class SvgPreview : public testing::TestWithParam<Case> {};

TEST_P(SvgPreview, GivesTheTextToShowOrTheMessage) {
  const Case& c = GetParam();
  const auto outcome = svgForPreview(c.input);
  // An empty message marks a case that must succeed; `shown` is not looked at in the others.
  if (c.message.empty()) {
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, c.shown);
  } else {
    EXPECT_EQ(messageOf(outcome), c.message);
  }
}

// Begins with the space that parts it from the tag name, so it can be placed directly after
// "<svg".
constexpr std::string_view kNs = R"( xmlns="http://www.w3.org/2000/svg")";

// The longest input hides traps before the root: "<svg>" in a comment, a quoted '>' in an entity
// and a ']' in a comment of the internal subset. A prefix bound to the SVG namespace needs no
// insertion, while the same local name in another namespace is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgPreview,
    testing::ValuesIn(std::vector<Case>{
        {std::string("<svg") + std::string(kNs) + "/>",
         std::string("<svg") + std::string(kNs) + "/>", ""},
        {"<s:svg xmlns:s='http://www.w3.org/2000/svg'/>",
         "<s:svg xmlns:s='http://www.w3.org/2000/svg'/>", ""},
        // A root in no namespace is put in the SVG one, past whatever comes before it.
        {"\n  <svg>\n</svg>\u3000\ufeff", std::string("<svg") + std::string(kNs) + ">\n</svg>", ""},
        {"<?xml version='1.0'?><!-- <svg> --><!DOCTYPE svg [<!ENTITY e '>'><!-- ] -->]><svg "
         "width='1'/>",
         std::string("<?xml version='1.0'?><!-- <svg> --><!DOCTYPE svg [<!ENTITY e '>'><!-- ] "
                     "-->]><svg") +
             std::string(kNs) + " width='1'/>",
         ""},
        {"", "", "请输入 SVG 代码"},
        {" \t\r\n\u00a0\u2028\u3000", "", "请输入 SVG 代码"},
        // Not XML, or XML of another kind.
        {"not svg at all", "", "无效的 SVG: 第 1 行第 1 列：文档为空，或没有以 '<' 开始的根元素"},
        {"<svg><circle r='4'></svg>", "",
         "无效的 SVG: 第 1 行第 26 列：开始标签 <circle>（第 1 行）与结束标签 </svg> 不匹配"},
        {"<html xmlns='http://www.w3.org/1999/xhtml'/>", "", "无效的 SVG: 根元素是 html，不是 svg"},
        {"<svg xmlns='urn:other'/>", "", "无效的 SVG: 根元素是 svg，不是 svg"},
        {"<p:svg xmlns:p='urn:other'/>", "", "无效的 SVG: 根元素是 p:svg，不是 svg"},
    }));

}  // namespace
}  // namespace quillbarn
