/*
 * Checks the Base64 encoders and decoders with hand-picked cases, a plain reference encoder and
 * repeatable pseudo-random bytes, then the UTF-8 and WTF-8 validity checks. Long texts are broken
 * at chosen places to show that one bad character makes the whole decoding give nullopt, not the
 * bytes read so far. Short texts cover padding and white space.
 */
#include "core/text/base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/text/utf8.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

// A missing value in bytes means the text must be refused; an empty string means it decodes to
// nothing.
struct Decoding {
  std::string text;
  std::optional<std::string> bytes;
};

// GoogleTest finds this overload by the argument's type and uses it to show the case in failure
// messages.
void PrintTo(const Decoding& c, std::ostream* os) { *os << quoted(c.text); }

class ForgivingBase64 : public testing::TestWithParam<Decoding> {};

TEST_P(ForgivingBase64, DecodesOrRefuses) {
  EXPECT_EQ(decodeBase64(GetParam().text), GetParam().bytes);
}

// Padding may be absent or complete, not partial: "YQ" and "YQ==" give "a", "YQ=" is refused.
// Space, tab and newline are skipped, but a vertical tab is not. "YR" is 011000 010001; the first
// eight bits are "a" and the last four are the ones dropped.
INSTANTIATE_TEST_SUITE_P(Cases, ForgivingBase64,
                         testing::ValuesIn(std::vector<Decoding>{
                             {"YQ", "a"},
                             {"YQ==", "a"},
                             {"Y Q = =", "a"},
                             {"\tYQ==\n", "a"},
                             {"YR", "a"},  // leftover bits are dropped
                             {"", ""},
                             {"5Lit", "中"},
                             {"/w==", "\xFF"},
                             {"YQ=", std::nullopt},
                             {"Y", std::nullopt},
                             {"YQ==YQ==", std::nullopt},
                             {"-_", std::nullopt},
                             {"YQ\v==", std::nullopt},
                             {"YQ===", std::nullopt},
                             {"=", std::nullopt},
                         }));

TEST(Base64, EncodesWithPadding) {
  EXPECT_EQ(encodeBase64("中"), "5Lit");
  EXPECT_EQ(encodeBase64("a"), "YQ==");
  EXPECT_EQ(encodeBase64("hello world"), "aGVsbG8gd29ybGQ=");
  EXPECT_EQ(encodeBase64(""), "");
  std::string all;
  // All 256 byte values make 85 groups of three and one byte over, so a padded end is covered as
  // well.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(decodeBase64(encodeBase64(all)), all);
}

// Pairs from Python's base64.urlsafe_b64encode, padding stripped.
TEST(Base64, Base64UrlUsesItsAlphabetWithoutPadding) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"", ""}, {"a", "YQ"}, {"ab", "YWI"}, {"\xFB\xFF", "-_8"}, {"\xFF\xFE\xFD", "__79"}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(encodeBase64Url(bytes), text);
    EXPECT_EQ(decodeBase64Url(text), bytes);
  }
  // The URL decoder also takes the standard alphabet and padding: "+/8=" gives the same bytes as
  // "-_8".
  EXPECT_EQ(decodeBase64Url("+/8="), "\xFB\xFF");
  EXPECT_EQ(decodeBase64Url("-_8*"), std::nullopt);
}

// A plain encoder, to check the vectorised one against.
std::string referenceEncode(std::string_view bytes) {
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      // Places past the end count as zero bytes, which keeps the group 24 bits wide for the shifts
      // below. A lone "a" gives 0x610000, whose top two sixes of bits are 24 and 16, hence "YQ".
      group = group << 8 | (i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0);
    }
    // One byte needs two characters, two need three and three need four; the rest of the four are
    // "=".
    const std::size_t characters = std::min<std::size_t>(bytes.size() - i, 3) + 1;
    for (std::size_t k = 0; k < 4; ++k) {
      out += k < characters ? alphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

std::string pseudoRandomBytes(std::size_t size, std::uint32_t seed) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) {
    // Unsigned arithmetic wraps, so a seed gives the same bytes on each run. The byte comes from
    // bits 16 to 23, as the low bits of such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(seed >> 16));
  }
  return bytes;
}

TEST(Base64, LongTextsAtEveryLengthAndPlace) {
  for (std::size_t size = 0; size < 200; ++size) {
    const std::string bytes = pseudoRandomBytes(size, static_cast<std::uint32_t>(size));
    const std::string text = encodeBase64(bytes);
    ASSERT_EQ(text, referenceEncode(bytes)) << size;
    ASSERT_EQ(decodeBase64(text), bytes) << size;
    // Without padding, wrapped in lines of 76 and with spaces strewn in.
    std::string unpadded = text.substr(0, text.find('='));
    ASSERT_EQ(decodeBase64(unpadded), bytes) << size;
    std::string wrapped;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && i % 76 == 0) wrapped += "\r\n";
      // Spaces go in before characters 5, 42, 79, 116 and so on, each one place further along in
      // its group of four.
      if (i % 37 == 5) wrapped += ' ';
      wrapped += text[i];
    }
    ASSERT_EQ(decodeBase64(wrapped), bytes) << size;
  }
  // One character outside the alphabet, or a "=" before the end, anywhere in a long text.
  const std::string text = encodeBase64(pseudoRandomBytes(150, 7));
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The last of these has its high bit set and is negative where char is signed, so a table
    // lookup must not use it as a plain index.
    for (const char bad : {'-', '\v', '=', '\x80'}) {
      std::string broken = text;
      broken[at] = bad;
      if (bad == '=' && at >= text.size() - 2) continue;  // that is padding
      EXPECT_EQ(decodeBase64(broken), std::nullopt) << at << " " << quoted(broken);
    }
  }
}

TEST(Base64, TextsOfManyPiecesDecodeWholeOrNotAtAll) {
  // Long enough for several pieces of the decoder, wrapped in lines so that white space falls on
  // every place of a vector block and of a piece.
  const std::string bytes = pseudoRandomBytes(200000, 11);
  // 200000 bytes leave two over after the groups of three, so the text has 266668 characters and
  // ends in a single "=".
  const std::string text = encodeBase64(bytes);
  std::string wrapped;
  for (std::size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
  EXPECT_EQ(decodeBase64(text), bytes);
  EXPECT_EQ(decodeBase64(wrapped), bytes);
  std::string pieces;
  EXPECT_TRUE(decodeBase64InPieces(wrapped, [&](std::string_view piece) { pieces += piece; }));
  EXPECT_EQ(pieces, bytes);
  // 65535 and 65536 lie on the two sides of a 64 KiB boundary. The last place is the second
  // character of the final group, where "=" is followed by another character of data and so is not
  // padding.
  for (const std::size_t at : {std::size_t{0}, std::size_t{65535}, std::size_t{65536},
                               std::size_t{131073}, text.size() - 3}) {
    std::string broken = text;
    broken[at] = '-';
    EXPECT_EQ(decodeBase64(broken), std::nullopt) << at;
    broken[at] = '=';
    EXPECT_EQ(decodeBase64(broken), std::nullopt) << at;
  }
}

TEST(Utf8, StrictValidity) {
  EXPECT_TRUE(isValidUtf8("a中\xF0\x9F\x98\x81\xEF\xBB\xBF"));
  // The length is passed because a string built from the literal alone would stop at the zero byte
  // and be empty.
  EXPECT_TRUE(isValidUtf8(std::string("\0", 1)));
  // In order: a stray continuation byte, "/" written too long in two bytes and in three, the
  // surrogate U+D800, a value above U+10FFFF, a character cut short, and a byte UTF-8 never uses.
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xE4\xB8", "\xFF"}) {
    EXPECT_FALSE(isValidUtf8(bad)) << quoted(bad);
  }
}

TEST(Wtf8, LoneSurrogatesAreWellFormedInWtf8Only) {
  // The second text puts a low surrogate before a high one, which makes no pair. A high one
  // followed by a low one would not be well formed, as WTF-8 writes that pair as one character of
  // four bytes.
  for (const char* text : {"a\xED\xA0\x80", "\xED\xBF\xBF\xED\xA0\x80z", "中\xED\xB0\x80"}) {
    EXPECT_TRUE(isValidWtf8(text)) << quoted(text);
    EXPECT_FALSE(isValidUtf8(text)) << quoted(text);
  }
  // Apart from whole surrogates WTF-8 is as strict as UTF-8: a cut surrogate, or one whose second
  // byte is not a continuation byte, is refused.
  for (const char* bad : {"\xED\xA0", "\xED\xC0\x80", "\x80", "\xC0\xAF", "a\xFF"}) {
    EXPECT_FALSE(isValidWtf8(bad)) << quoted(bad);
  }
}

}  // namespace
}  // namespace quillbarn
