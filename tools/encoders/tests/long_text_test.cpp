// Long texts through the escapers, which work through buffers piece by piece and scan many bytes
// at a time: every place of a special character must give what plain, character-by-character
// escaping gives.

#include <gtest/gtest.h>

#include <string>

#include "core/command.h"
#include "core/text/base64.h"
#include "tests/support/failure_message.h"
#include "tools/encoders/base64_text/base64_text.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/tests/escaping_references.h"
#include "tools/encoders/url_escape/url_escape.h"

namespace quillbarn {
namespace {

std::string resultOf(TextOperation operation, std::string_view input) {
  StringSink out;
  const std::optional<std::string> message = messageOf(operation(input, out));
  EXPECT_FALSE(message) << *message;
  return out.text;
}

// About 200 KB of text whose special characters fall on every place of a piece: runs of plain
// text whose lengths go up by one.
std::string longText() {
  std::string text;
  for (std::size_t run = 0; text.size() < 200000; run = (run + 1) % 70) {
    text += std::string(run, 'x') + "\xC2\xA0&<>中 \xC2\xA9";
  }
  return text;
}

TEST(LongTexts, HtmlEscapingAndBack) {
  const std::string text = longText();
  const std::string escaped = resultOf(encodeHtml, text);
  ASSERT_EQ(escaped, plainHtmlEscape(text));
  EXPECT_EQ(resultOf(decodeHtml, escaped), text);
  // A no-break space cut by every boundary of the pieces.
  for (std::size_t before = 13040; before < 13080; ++before) {
    const std::string cut = std::string(before, 'y') + "\xC2\xA0";
    ASSERT_EQ(resultOf(encodeHtml, cut), std::string(before, 'y') + "&nbsp;") << before;
  }
}

TEST(LongTexts, UrlEscapingAndBack) {
  const std::string text = longText();
  const std::string escaped = resultOf(encodeUrl, text);
  ASSERT_EQ(escaped, plainUrlEscape(text));
  EXPECT_EQ(resultOf(decodeUrl, escaped), text);
}

TEST(LongTexts, Base64InPiecesIsTheWholeEncoding) {
  // Around the size of a piece and its multiples, ending in a group of one, two or three bytes.
  for (const std::size_t size : {49151u, 49152u, 49153u, 98304u, 200000u}) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>('a' + i % 26);
    ASSERT_EQ(resultOf(encodeBase64Text, text), encodeBase64(text)) << size;
    EXPECT_EQ(resultOf(decodeBase64Text, encodeBase64(text)), text) << size;
  }
}

}  // namespace
}  // namespace quillbarn
