/*
 * Feeds byte strings to decodeTextFile and checks either the UTF-8 text it gives or the message it
 * refuses them with. The cases stand in one table that a parameterized test runs through; a
 * separate test pins down where the search for NUL bytes ends.
 */
#include "text_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quillbarn {
namespace {

// One input and its outcome; `what` also becomes the name of the test.
struct DecodeCase {
  const char* what;
  std::string bytes;
  std::string text;  // empty: `message` is expected instead
  std::string_view message = {};
};

// "中文 text" in each encoding a field takes, and what it refuses.
const DecodeCase kCases[] = {
    {"UTF-8", "\xE4\xB8\xAD\xE6\x96\x87 text", "\xE4\xB8\xAD\xE6\x96\x87 text"},
    {"UTF-8 with its mark", "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87 text",
     "\xE4\xB8\xAD\xE6\x96\x87 text"},
    {"only the mark", "\xEF\xBB\xBF", ""},
    {"UTF-16LE", std::string("\xFF\xFE\x2D\x4E\x87\x65 \0t\0", 10), "\xE4\xB8\xAD\xE6\x96\x87 t"},
    {"UTF-16BE", std::string("\xFE\xFF\x4E\x2D\x65\x87\0 \0t", 10), "\xE4\xB8\xAD\xE6\x96\x87 t"},
    {"UTF-16 beyond the BMP", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
    {"GB18030",
     "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\xCA\xC7\xB3\xA3\xBC\xFB\xB5\xC4\xB1\xE0\xC2\xEB\xA3\xAC"
     "\xCE\xD2\xC3\xC7\xD3\xC3\xCB\xFC\xB1\xA3\xB4\xE6\xD6\xD0\xCE\xC4\xCE\xC4\xBC\xFE\xA1\xA3",
     "中文文本是常见的编码，我们用它保存中文文件。"},
    {"a NUL byte", std::string("abc\0def", 7), "", kNotTextFile},
    {"UTF-8 with a NUL",
     std::string("\xEF\xBB\xBF"
                 "a\0",
                 5),
     "", kNotTextFile},
    {"a PNG header", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "", kNotTextFile},
    {"stray bytes", "\xFF\xFF\x80\x81 \x90", "", kUnknownEncoding},
    {"Latin-1 prose",
     "caf\xE9 cr\xE8me br\xFBl\xE9"
     "e, na\xEFve fa\xE7"
     "ade",
     "", kUnknownEncoding},
};

class DecodeTextFileTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextFileTest, DecodesOrRefuses) {
  const DecodeCase& c = GetParam();
  const Expected<std::string> decoded = decodeTextFile(c.bytes);
  // The message alone decides which outcome is expected, so the case "only the mark" must succeed
  // with an empty text.
  if (c.message.empty()) {
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(*decoded, c.text);
  } else {
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().message, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, DecodeTextFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DecodeCase>& tested) {
                           // GoogleTest takes only letters, digits and underscores in a name, so
                           // "UTF-8 with its mark" becomes UTF_8_with_its_mark. Two descriptions
                           // must not become the same name.
                           std::string name;
                           for (char c : std::string(tested.param.what)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// A NUL byte past the first 8 KiB leaves the file to the encoding checks.
TEST(DecodeTextFileTest, LooksForNulOnlyInTheFirstEightKibibytes) {
  // The NUL stands at offset 8192, the first one outside the range searched.
  std::string bytes(8192, 'a');
  bytes += '\0';
  const Expected<std::string> decoded = decodeTextFile(bytes);
  ASSERT_TRUE(decoded);
  // The size of 8193 shows that the NUL was kept as part of the text.
  EXPECT_EQ(decoded->size(), bytes.size());
}

}  // namespace
}  // namespace quillbarn
