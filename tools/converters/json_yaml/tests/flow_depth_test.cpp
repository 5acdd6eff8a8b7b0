#include "tools/converters/json_yaml/flow_depth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn::json_yaml {
namespace {

struct Case {
  std::string yaml;
  std::size_t end;  // past the bracket that opens level 3, or npos
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.yaml); }

class DeepFlowEnd : public testing::TestWithParam<Case> {};

TEST_P(DeepFlowEnd, FindsTheBracketTooDeep) {
  EXPECT_EQ(deepFlowEnd(GetParam().yaml, 2), GetParam().end);
}

constexpr std::size_t kNone = std::string_view::npos;

INSTANTIATE_TEST_SUITE_P(Cases, DeepFlowEnd,
                         testing::ValuesIn(std::vector<Case>{
                             {"[[[", 3},
                             {"{a: [{b: 1}]}", 6},
                             {"[[x], [y, [z]]]", 11},
                             {"[\n[\n[", 5},
                             {"- [[[1]]]", 5},
                             {"key: &a !t [[[1]]]", 14},
                             {"[[]], [[]]", kNone},
                             // Brackets that are text: quoted, in a comment, inside a plain scalar.
                             {"[\"[[[\", '[''[[']", kNone},
                             {"[\"\\\"[[[\"]", kNone},
                             {"[ # [[[\n]", kNone},
                             {"a[[[: b", kNone},
                             {"[a#[[[]", 5},
                             {"[it's, [[", 9},
                             // An unclosed quote hides nothing the reader would not refuse.
                             {"['[[[", kNone},
                         }));

}  // namespace
}  // namespace quillbarn::json_yaml
