// Percent-encoding of URI components against cases drawn from the ECMAScript conformance suite,
// read from the shared test data.

#include <gtest/gtest.h>

#include <string>

#include "core/json/json.h"
#include "core/text/code_point.h"
#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"
#include "tools/encoders/tests/shared_testdata.h"
#include "tools/encoders/url_escape/url_escape.h"

namespace quillbarn {
namespace {

// UTF-16 code units such as "0xD800" as WTF-8: pairs joined, lone surrogates kept.
std::string fromCodeUnits(json::Value units) {
  // All units are collected before any is converted, because joining a surrogate pair needs a look
  // at the unit after the current one.
  std::vector<char32_t> codes;
  for (const json::Value unit : units.elements()) {
    codes.push_back(static_cast<char32_t>(std::stoul(unit.string(), nullptr, 16)));
  }
  std::string text;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    char32_t code = codes[i];
    // The index is tested before the next unit is read, so a high surrogate at the end of the list
    // falls through and is kept by itself, as is one followed by anything but a low surrogate.
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < codes.size() && codes[i + 1] >= 0xDC00 &&
        codes[i + 1] <= 0xDFFF) {
      // The increment consumes the low half so that the loop does not emit it again. For 0xD83D
      // 0xDE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (codes[++i] - 0xDC00);
    }
    // Four bytes hold the longest UTF-8 form; the returned length says how many of them to append.
    char utf8[4];
    text.append(utf8, encodeUtf8(code, utf8));
  }
  return text;
}

TEST(UrlConformance, EncodeAndDecodeUriComponentCases) {
  const auto path = sharedTestdata("uri-percent-encoding/test262_uri_component_cases.json");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " not found; not checked";
  const std::string text = readTestFile(path);
  const json::ParseResult parsed = json::parse(text);
  ASSERT_TRUE(parsed.ok());
  // Counted so that a data file without a usable "cases" member fails at the end instead of
  // passing with nothing compared.
  std::size_t checked = 0;
  for (const json::Member top : parsed.document.root().members()) {
    if (top.key.string() != "cases") continue;
    for (const json::Value testCase : top.value.elements()) {
      std::string function, input, expected;
      bool fails = false;
      for (const json::Member field : testCase.members()) {
        const std::string key = field.key.string();
        if (key == "function") function = field.value.string();
        if (key == "input") input = field.value.string();
        if (key == "input_utf16") input = fromCodeUnits(field.value);
        if (key == "expected") expected = field.value.string();
        // The presence of the key is what counts: its value is not read, and the message is
        // checked against the fixed texts below.
        if (key == "expected_error") fails = true;
      }
      const bool encoding = function == "encodeURIComponent";
      StringSink out;
      const std::optional<std::string> message =
          messageOf(encoding ? encodeUrl(input, out) : decodeUrl(input, out));
      if (fails) {
        // An input that was wrongly accepted has no message, so the placeholder makes the
        // comparison fail with readable output.
        EXPECT_EQ(message.value_or("(accepted)"),
                  encoding ? "编码失败" : "解码失败，输入可能不是有效的 URL 编码")
            << function << " " << quoted(input);
      } else {
        EXPECT_FALSE(message) << function << " " << quoted(input);
        EXPECT_EQ(out.text, expected) << function << " " << quoted(input);
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace quillbarn
