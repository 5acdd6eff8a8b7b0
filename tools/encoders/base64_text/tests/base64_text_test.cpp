/*
 * Checks both directions of the Base64 text conversion against one table, where a case expects
 * either a result or a message. The small helpers pair an input with the function to call, and
 * expectOutcome judges each case.
 */
#include "tools/encoders/base64_text/base64_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/encoders/tests/text_case.h"

namespace quillbarn {
namespace {

class Base64Text : public testing::TestWithParam<TextCase> {};

TEST_P(Base64Text, ShowsTheResultOrTheMessage) { expectOutcome(GetParam()); }

// Repeats the message in decodeBase64Text, so the two have to change together.
constexpr const char* kDecodeMessage = "解码失败，输入可能不是有效的 Base64 编码";

// Without a message the encoding is expected to succeed.
TextCase encode(std::string input, std::string result, std::string message = "") {
  return {encodeBase64Text, "encode", std::move(input), std::move(result), std::move(message)};
}
TextCase decode(std::string input, std::string result) {
  return {decodeBase64Text, "decode", std::move(input), std::move(result), ""};
}
TextCase decodeFails(std::string input) {
  return {decodeBase64Text, "decode", std::move(input), "", kDecodeMessage};
}

// Padding may be left out, as in "YQ", but "YQ=" fails because it does not fill the group of four.
// "YR" also gives "a": two characters carry 12 bits, of which the last 4 are dropped. The byte
// order mark and "a" are separate literals, since "\xBFa" would read as one longer escape.
INSTANTIATE_TEST_SUITE_P(Cases, Base64Text,
                         testing::ValuesIn(std::vector<TextCase>{
                             encode("中", "5Lit"),
                             encode("a", "YQ=="),
                             encode("hello world", "aGVsbG8gd29ybGQ="),
                             encode("", ""),
                             encode("a\xED\xA0\x80", "", "编码失败"),
                             decode("YQ", "a"),
                             decode("Y Q = =", "a"),
                             decode("\tYQ==\n", "a"),
                             decode("YR", "a"),
                             decode("77u/YQ==",
                                    "\xEF\xBB\xBF"
                                    "a"),
                             decode("AA==", std::string(1, '\0')),
                             decode("", ""),
                             decodeFails("YQ="),
                             decodeFails("Y"),
                             decodeFails("YQ==YQ=="),
                             decodeFails("-_"),
                             decodeFails("YQ\v=="),
                             decodeFails("/w=="),  // the byte 0xFF: not UTF-8
                             decodeFails("7aCA"),  // an encoded surrogate
                             decodeFails("wK8="),  // an overlong form
                         }));

}  // namespace
}  // namespace quillbarn
