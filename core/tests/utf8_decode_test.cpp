/*
 * Decodes bytes that may be broken UTF-8 and compares the text, with U+FFFD standing for the
 * faults, to the expected one. The same cases run twice: once through the one-shot function, and
 * once through the streaming decoder with the bytes cut into pieces. Both write into a StringSink,
 * so the results can be compared directly.
 */
#include "core/text/utf8_decode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillbarn {
namespace {

struct DecodeCase {
  std::string label;
  std::string bytes;
  std::string text;
};

void PrintTo(const DecodeCase& testCase, std::ostream* os) { *os << testCase.label; }

class DecodeUtf8LossyTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8LossyTest, GivesTheTextOfTheEncodingStandard) {
  StringSink out;
  decodeUtf8Lossy(GetParam().bytes, out);
  EXPECT_EQ(out.text, GetParam().text);
}

TEST_P(DecodeUtf8LossyTest, GivesTheSameTextForBytesInPieces) {
  const std::string& bytes = GetParam().bytes;
  // Cut once at every place, and into single bytes.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    StringSink out;
    Utf8LossyDecoder decoder(out);
    decoder.write(std::string_view(bytes).substr(0, cut));
    decoder.write(std::string_view(bytes).substr(cut));
    // Only finish() tells the decoder that no more bytes will come. In "ab\xE4" the last byte
    // could still begin a character, so its U+FFFD cannot be decided earlier.
    decoder.finish();
    EXPECT_EQ(out.text, GetParam().text) << "cut at " << cut;
  }
  StringSink out;
  Utf8LossyDecoder decoder(out);
  // The view points at the loop's own copy of the byte, which is gone in the next round, so bytes
  // held back must be stored by the decoder itself.
  for (const char byte : bytes) decoder.write(std::string_view(&byte, 1));
  decoder.finish();
  EXPECT_EQ(out.text, GetParam().text) << "byte by byte";
}

// U+FFFD as UTF-8 bytes. Being a std::string, it lets the expected texts be joined with + around
// literals.
const std::string R = "\xEF\xBF\xBD";

// Expected texts follow the Encoding Standard's decoder: one U+FFFD per maximal subpart.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8LossyTest,
    testing::ValuesIn(std::vector<DecodeCase>{
        {"empty", "", ""},
        {"well-formed text passes unchanged", "plain ASCII text, 中文, \xF0\x9F\x98\x80!",
         "plain ASCII text, 中文, \xF0\x9F\x98\x80!"},
        {"a leading byte-order mark is dropped", "\xEF\xBB\xBFhi", "hi"},
        {"only the first byte-order mark is dropped", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},
        {"a byte-order mark inside the text stays", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"stray continuation bytes, one each",
         "a\x80\xBF"
         "b",
         "a" + R + R + "b"},
        {"bytes that never start a character", "\xC0\xC1\xF5\xFF", R + R + R + R},
        {"overlong form: each byte", "\xC0\xAF", R + R},
        {"encoded surrogate: each byte", "\xED\xA0\x80", R + R + R},
        {"a cut three-byte sequence is one U+FFFD",
         "\xE4\xB8"
         "x",
         R + "x"},
        {"a cut four-byte sequence is one U+FFFD", "\xF0\x9F\x98", R},
        {"a cut sequence at the very end", "ab\xE4", "ab" + R},
        {"above U+10FFFF: each byte", "\xF4\x90\x80\x80", R + R + R + R},
        {"long ASCII run then a fault", std::string(20, 'x') + "\xFF" + std::string(9, 'y'),
         std::string(20, 'x') + R + std::string(9, 'y')},
    }));

}  // namespace
}  // namespace quillbarn
