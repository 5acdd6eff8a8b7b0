/*
 * Runs encodeUrl and decodeUrl over one table of inputs. Small helpers pack the function, a
 * direction label, the input and the expected result or message into a TextCase, and a single
 * parameterised test passes it to expectOutcome. A new case therefore needs just a row in the
 * table.
 */
#include "tools/encoders/url_escape/url_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/encoders/tests/text_case.h"

namespace quillbarn {
namespace {

class UrlEscape : public testing::TestWithParam<TextCase> {};

TEST_P(UrlEscape, ShowsTheResultOrTheMessage) { expectOutcome(GetParam()); }

constexpr const char* kDecodeMessage = "解码失败，输入可能不是有效的 URL 编码";

// The message defaults to empty, meaning success; a failing row passes an empty result and the
// message instead.
TextCase encode(std::string input, std::string result, std::string message = "") {
  return {encodeUrl, "encode", std::move(input), std::move(result), std::move(message)};
}
TextCase decode(std::string input, std::string result) {
  return {decodeUrl, "decode", std::move(input), std::move(result), ""};
}
// Malformed escapes and ill-formed UTF-8 expect the same message, so a row does not tell which of
// the two checks refused it.
TextCase decodeFails(std::string input) {
  return {decodeUrl, "decode", std::move(input), "", kDecodeMessage};
}

// Strings with a zero byte are built with an explicit length, or they would end there. "%2525"
// gives "%25" because decoded output is not scanned again. The literal before "a" is split since a
// hex escape would swallow that letter as another digit. Among the failures, "%E4%B8x" and
// "%E4%B8%2F" break off a three-byte sequence, "%C0%AF" is an overlong form, "%ED%A0%80" a
// surrogate, and "%F4%90%80%80" lies above U+10FFFF.
INSTANTIATE_TEST_SUITE_P(Cases, UrlEscape,
                         testing::ValuesIn(std::vector<TextCase>{
                             encode("a b/中?x=1&y=2", "a%20b%2F%E4%B8%AD%3Fx%3D1%26y%3D2"),
                             encode("!'()*-._~AZaz09", "!'()*-._~AZaz09"),
                             encode("😀", "%F0%9F%98%80"),
                             encode(std::string("\0\n+%\x7F", 5), "%00%0A%2B%25%7F"),
                             encode("", ""),
                             encode(std::string(3000, 'a') + "é",
                                    std::string(3000, 'a') + "%C3%A9"),
                             encode("a\xED\xA0\x80", "", "编码失败"),  // a lone surrogate
                             encode("\xFF", "", "编码失败"),           // not text at all (a file)

                             decode("%e4%b8%ad", "中"),
                             decode("%E4%B8%AD", "中"),
                             decode("a+b", "a+b"),
                             decode("%2F%2f%3F%25%00", std::string("//?%\0", 5)),
                             decode("%2525", "%25"),
                             decode("%EF%BB%BFa",
                                    "\xEF\xBB\xBF"
                                    "a"),
                             decode("%F0%9F%98%80 ok", "😀 ok"),
                             decode("", ""),
                             decodeFails("100%"),
                             decodeFails("%zz"),
                             decodeFails("%4"),
                             decodeFails("%E4%B8"),
                             decodeFails("%E4%B8x"),
                             decodeFails("%E4%B8%2F"),
                             decodeFails("%C0%AF"),
                             decodeFails("%ED%A0%80"),
                             decodeFails("%F4%90%80%80"),
                             decodeFails("%80"),
                             decodeFails("%FF"),
                         }));

}  // namespace
}  // namespace quillbarn
