/*
 * Checks the coding of single code points, using one table of boundary values in both directions
 * and a second table of malformed bytes for the decoder. Malformed input must give U+FFFD with
 * length 1, so a caller that advances by the length moves on by one byte. U+FFFD is also in the
 * first table as a real character, so the value alone does not tell the two apart and the tests
 * check illFormed() too.
 */
#include "core/text/code_point.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct EncodedCase {
  char32_t codePoint;
  // A std::string and not a C string, because the form of U+0000 is a single zero byte.
  std::string bytes;
};

// The cast matters: C++20 deletes the output of a char32_t to a narrow stream.
void PrintTo(const EncodedCase& encodedCase, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<unsigned>(encodedCase.codePoint);
}

class CodePointBytes : public testing::TestWithParam<EncodedCase> {};

TEST_P(CodePointBytes, EncodesToTheseBytes) {
  char out[4];
  // The returned length bounds the string, as a form of four bytes leaves no room for a
  // terminator.
  EXPECT_EQ(std::string(out, encodeUtf8(GetParam().codePoint, out)), GetParam().bytes);
  // The "x" shows that appendUtf8 keeps what the string already holds.
  std::string appended = "x";
  appendUtf8(GetParam().codePoint, appended);
  EXPECT_EQ(appended, "x" + GetParam().bytes);
}

TEST_P(CodePointBytes, DecodesBackFromTheBytes) {
  // The neighbours show that decoding begins at the given offset and takes nothing beyond the
  // character: for U+0080 the text has four bytes and the length must be 2.
  const std::string text = "a" + GetParam().bytes + "z";
  const CodePoint point = codePointAt(text, 1);
  EXPECT_EQ(point.value, GetParam().codePoint);
  EXPECT_EQ(point.length, GetParam().bytes.size());
  EXPECT_FALSE(point.illFormed());
}

// The values stand on both sides of each change in length: 0x7F takes one byte and 0x80 two, 0x7FF
// two and 0x800 three, 0xFFFF three and 0x10000 four. 0xD7FF and 0xE000 are the neighbours of the
// surrogates, and 0x10FFFF is the last code point.
INSTANTIATE_TEST_SUITE_P(Boundaries, CodePointBytes,
                         testing::ValuesIn(std::vector<EncodedCase>{
                             {0x00, std::string(1, '\0')},
                             {0x41, "A"},
                             {0x7F, "\x7F"},
                             {0x80, "\xC2\x80"},
                             {0x7FF, "\xDF\xBF"},
                             {0x800, "\xE0\xA0\x80"},
                             {0x5320, "匠"},
                             {0xD7FF, "\xED\x9F\xBF"},
                             {0xD800, "\xED\xA0\x80"},  // lone surrogates keep their WTF-8 form
                             {0xDBFF, "\xED\xAF\xBF"},
                             {0xDC00, "\xED\xB0\x80"},
                             {0xDFFF, "\xED\xBF\xBF"},
                             {0xE000, "\xEE\x80\x80"},
                             {0xFFFD, "\xEF\xBF\xBD"},
                             {0xFFFF, "\xEF\xBF\xBF"},
                             {0x10000, "\xF0\x90\x80\x80"},
                             {0x1F600, "\xF0\x9F\x98\x80"},
                             {0x10FFFF, "\xF4\x8F\xBF\xBF"},
                         }));

struct IllFormedCase {
  std::string label;
  std::string bytes;
};

void PrintTo(const IllFormedCase& illFormed, std::ostream* os) { *os << illFormed.label; }

class IllFormedBytes : public testing::TestWithParam<IllFormedCase> {};

TEST_P(IllFormedBytes, DecodeAsOneReplacementByte) {
  const CodePoint point = codePointAt(GetParam().bytes, 0);
  EXPECT_EQ(point.value, 0xFFFDu) << quoted(GetParam().bytes);
  // The length stays 1 even when more bytes of the broken sequence follow, as with the three bytes
  // of a four-byte character cut by the end.
  EXPECT_EQ(point.length, 1u) << quoted(GetParam().bytes);
  EXPECT_TRUE(point.illFormed());
}

// The overlong forms spell values that fit in fewer bytes: C0 80 would be U+0000, E0 9F BF would
// be U+07FF and F0 8F BF BF would be U+FFFF. F4 90 80 80 would be 0x110000, one past the last code
// point.
INSTANTIATE_TEST_SUITE_P(Sequences, IllFormedBytes,
                         testing::ValuesIn(std::vector<IllFormedCase>{
                             {"StrayContinuation", "\x80z"},
                             {"OverlongTwoBytes", "\xC0\x80"},
                             {"OverlongC1", "\xC1\xBF"},
                             {"OverlongThreeBytes", "\xE0\x9F\xBF"},
                             {"OverlongFourBytes", "\xF0\x8F\xBF\xBF"},
                             {"AboveU10FFFF", "\xF4\x90\x80\x80"},
                             {"LeadF5", "\xF5\x80\x80\x80"},
                             {"ByteFF", "\xFF"},
                             {"TwoBytesCutByTheEnd", "\xC3"},
                             {"ThreeBytesCutByTheEnd", "\xE5\x8C"},
                             {"SurrogateCutByTheEnd", "\xED\xA0"},
                             {"FourBytesCutByTheEnd", "\xF0\x9F\x98"},
                             {"ContinuationMissing", "\xE5z\x8C"},
                         }));

}  // namespace
}  // namespace quillbarn
