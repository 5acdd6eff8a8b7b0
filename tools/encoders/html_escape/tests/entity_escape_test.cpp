// The wide HTML escaper against the portable one, and both against plain byte-by-byte escaping,
// on inputs that reach every byte value, blocks full of special bytes, and no-break spaces at
// every place of a block, across blocks and at the end of the input.

#include "tools/encoders/html_escape/entity_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/quoted.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/tests/escaping_references.h"

namespace quillbarn {
namespace {

using Escaper = char* (*)(const char*, const char*, char*);

std::string escapeWith(Escaper escape, std::string_view input) {
  std::string out(5 * input.size() + kEntityEscapeSlack, '\0');
  out.resize(static_cast<std::size_t>(
      escape(input.data(), input.data() + input.size(), out.data()) - out.data()));
  return out;
}

class HtmlEscapers : public testing::TestWithParam<InputFamily> {};

TEST_P(HtmlEscapers, AgreeWithPlainEscaping) {
  for (const std::string& input : GetParam().inputs()) {
    const std::string expected = plainHtmlEscape(input);
    ASSERT_EQ(escapeWith(escapeHtmlPortable, input), expected) << quoted(input);
#if QUILLBARN_HAVE_AVX512_PATH
    if (cpuHasAvx512()) {
      ASSERT_EQ(escapeWith(escapeHtmlAvx512, input), expected) << quoted(input);
    }
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HtmlEscapers,
    testing::Values(
        InputFamily{"each byte alone, after C2 and before A0, and all in a row",
                    [] {
                      std::vector<std::string> inputs;
                      for (int c = 0; c < 256; ++c) {
                        const std::string byte(1, static_cast<char>(c));
                        inputs.push_back(byte);
                        inputs.push_back(std::string(130, 'x') + "\xC2" + byte + byte + "\xA0");
                      }
                      inputs.push_back(everyByte() + everyByte());
                      return inputs;
                    }},
        InputFamily{"random bytes", [] { return randomTexts(everyByte(), 300, 400); }},
        InputFamily{"special bytes only", [] { return randomTexts("&<>\xC2\xA0", 300, 400); }},
        InputFamily{
            "some special bytes",
            [] { return randomTexts(std::string("&<>\xC2\xA0 abcdefghijklm\0", 21), 300, 400); }},
        InputFamily{"a no-break space at every place of three blocks", [] {
                      std::vector<std::string> inputs;
                      for (std::size_t before = 0; before <= 200; ++before) {
                        for (const std::size_t after : {0, 1, 60, 127}) {
                          inputs.push_back(std::string(before, 'a') + "\xC2\xA0" +
                                           std::string(after, 'b'));
                        }
                      }
                      return inputs;
                    }}));

// The operation hands the escapers pieces of the input, never cutting a no-break space.
TEST(HtmlEscapePieces, NoBreakSpacesAcrossEveryPieceBoundary) {
  for (const std::string prefix : {"", "y"}) {
    std::string input = prefix;
    std::string expected = prefix;
    for (int i = 0; i < 40000; ++i) {
      input += "\xC2\xA0";
      expected += "&nbsp;";
    }
    StringSink out;
    ASSERT_TRUE(encodeHtml(input, out));
    EXPECT_TRUE(out.text == expected) << "prefix " << quoted(prefix);
  }
}

}  // namespace
}  // namespace quillbarn
