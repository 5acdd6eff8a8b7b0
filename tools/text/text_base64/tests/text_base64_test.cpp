/*
 * Checks both directions of the text and Base64 conversion with one parameterized test. Each case
 * names a direction, an input, and what must come out: a result, a message, or neither for empty
 * input. The test picks the function by direction, collects its output in a sink and compares both
 * sides, so a success must bring no message and a failure must leave no output.
 */
#include "tools/text/text_base64/text_base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

enum class Direction { kEncode, kDecode };

// At most one of the last two fields is filled; the one left empty is compared too.
struct Case {
  Direction direction;
  std::string input;
  std::string result;   // when it succeeds
  std::string message;  // when it fails
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << (c.direction == Direction::kEncode ? "encode " : "decode ") << quoted(c.input);
}

class TextBase64 : public testing::TestWithParam<Case> {};

TEST_P(TextBase64, ShowsTheResultOrTheMessage) {
  const Case& c = GetParam();
  StringSink out;
  const std::optional<std::string> message =
      messageOf(c.direction == Direction::kEncode ? encodeTextBase64(c.input, out)
                                                  : decodeTextBase64(c.input, out));
  // A success gives no message, which value_or turns into the empty string that successful cases
  // hold.
  EXPECT_EQ(message.value_or(""), c.message);
  // Also checked after a failure: the input "a" followed by a lone surrogate expects an empty
  // sink, so the valid "a" before the bad bytes must not have been written.
  EXPECT_EQ(out.text, c.result);
}

constexpr Direction kEncode = Direction::kEncode;
constexpr Direction kDecode = Direction::kDecode;

INSTANTIATE_TEST_SUITE_P(Cases, TextBase64,
                         testing::ValuesIn(std::vector<Case>{
                             {kEncode, "", "", ""},
                             {kEncode, "中", "5Lit", ""},
                             {kEncode, "Man\n", "TWFuCg==", ""},
                             {kEncode, "😀", "8J+YgA==", ""},
                             {kEncode, "a\xed\xa0\x80", "", "编码失败"},  // a lone surrogate
                             {kDecode, "", "", ""},
                             {kDecode, "5Lit", "中", ""},
                             {kDecode, " 5L\nit ", "中", ""},       // ASCII white space is skipped
                             {kDecode, "77u/YQ==", "\ufeffa", ""},  // a byte-order mark stays
                             {kDecode, "5Li*", "", "解码失败"},     // outside the alphabet
                             {kDecode, "5Lit=", "", "解码失败"},  // padding that completes no group
                             {kDecode, "/w==", "", "解码失败"},   // the byte FF
                             {kDecode, "wIA=", "", "解码失败"},   // overlong C0 80
                             {kDecode, "7aCA", "", "解码失败"},   // an encoded surrogate, ED A0 80
                             {kDecode, "9JCAgA==", "", "解码失败"},  // above U+10FFFF
                         }));

}  // namespace
}  // namespace quillbarn
