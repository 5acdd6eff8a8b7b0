#include "tools/encoders/unicode_escape/unicode_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/encoders/tests/text_case.h"

namespace quillbarn {
namespace {

class UnicodeEscape : public testing::TestWithParam<TextCase> {};

TEST_P(UnicodeEscape, ShowsTheResult) { expectOutcome(GetParam()); }

TextCase escape(std::string input, std::string result) {
  return {escapeUnicode, "escape", std::move(input), std::move(result), ""};
}
TextCase unescape(std::string input, std::string result) {
  return {unescapeUnicode, "unescape", std::move(input), std::move(result), ""};
}

// WTF-8 of lone surrogates, as the bridge hands them over.
const std::string kHigh = "\xED\xA0\xBD";  // U+D83D
const std::string kLow = "\xED\xB8\x80";   // U+DE00

INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeEscape,
    testing::ValuesIn(std::vector<TextCase>{
        escape("A中😀\n", R"(\u0041\u4e2d\ud83d\ude00\u000a)"),
        escape(" \\", R"(\u0020\u005c)"),
        escape(kHigh + "x", R"(\ud83d\u0078)"),
        escape("", ""),
        escape("\xFF", R"(\ufffd)"),  // a byte that is not text (from a file)

        unescape(R"(\u0041\U0042\u004\u00410)", R"(A\U0042\u004A0)"),
        unescape(R"(\\u0041)", "\\A"),
        unescape(R"(\uD83D\uDE00)", "😀"),
        unescape(R"(\u{41}\x41\u00e9\u4E2D)", R"(\u{41}\x41)"
                                              "é中"),
        unescape(R"(\u5320\u5323 \)", "匠匣 \\"),
        // Lone surrogates stay as such; a pair joins whichever way each half came.
        unescape(R"(\ud83d)", kHigh),
        unescape(R"(\ude00\ud83d)", kLow + kHigh),
        unescape(R"(\ud83dx\ude00)", kHigh + "x" + kLow),
        unescape(kHigh + R"(\ude00)", "😀"),
        unescape(R"(\ud83d)" + kLow, "😀"),
        unescape(R"(\ud83d\ud83d\ude00)", kHigh + "😀"),
        unescape("", ""),
    }));

}  // namespace
}  // namespace quillbarn
