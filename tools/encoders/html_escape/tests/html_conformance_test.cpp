// Decoding against the HTML standard's table of named references and the html5lib tokenizer's
// character-reference tests, read from the shared test data.

#include <gtest/gtest.h>

#include <string>

#include "core/json/json.h"
#include "tests/support/quoted.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/tests/shared_testdata.h"

namespace quillbarn {
namespace {

std::string decoded(std::string_view input) {
  StringSink out;
  EXPECT_TRUE(decodeHtml(input, out));
  return out.text;
}

// A textarea's value turns every CR LF pair and every other CR into a line feed.
std::string asTextareaValue(std::string_view text) {
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      value += text[i];
    } else {
      value += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return value;
}

TEST(HtmlConformance, EveryNamedReferenceOfTheStandardsTable) {
  const auto path = sharedTestdata("html-entities/entities.json");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " not found; table not checked";
  const std::string text = readTestFile(path);
  const json::ParseResult parsed = json::parse(text);
  ASSERT_TRUE(parsed.ok());
  for (const json::Member entry : parsed.document.root().members()) {
    const std::string name = entry.key.string();
    for (const json::Member field : entry.value.members()) {
      if (field.key.string() != "characters") continue;
      EXPECT_EQ(decoded(name), field.value.string()) << name;
      // Followed by more text, the reference still ends where the name does.
      EXPECT_EQ(decoded(name + " x"), field.value.string() + " x") << name;
    }
  }
}

// The tokenizer tests whose output is text only. Those with "<" (markup, which a textarea keeps)
// or NUL (U+0000 in their data state, U+FFFD in a textarea) test rules other than these.
TEST(HtmlConformance, Html5libCharacterReferenceTests) {
  const auto folder = sharedTestdata("html-entities/html5lib-tokenizer");
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << folder << " not found; not checked";
  std::size_t checked = 0;
  for (const char* file : {"namedEntities.test", "numericEntities.test", "entities.test"}) {
    const std::string text = readTestFile(folder / file);
    const json::ParseResult parsed = json::parse(text);
    ASSERT_TRUE(parsed.ok()) << file;
    for (const json::Member top : parsed.document.root().members()) {
      for (const json::Value test : top.value.elements()) {
        std::string input;
        std::string expected;
        bool textOnly = true;
        for (const json::Member field : test.members()) {
          const std::string key = field.key.string();
          if (key == "input") input = field.value.string();
          if (key != "output") continue;
          for (const json::Value token : field.value.elements()) {
            std::vector<std::string> parts;
            for (const json::Value part : token.elements()) {
              parts.push_back(part.kind() == json::Kind::kString ? part.string() : "");
            }
            if (parts.size() == 2 && parts[0] == "Character") {
              expected += parts[1];
            } else {
              textOnly = false;
            }
          }
        }
        if (!textOnly || input.find('<') != std::string::npos ||
            input.find('\0') != std::string::npos) {
          continue;
        }
        EXPECT_EQ(decoded(input), asTextareaValue(expected)) << file << ": " << quoted(input);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace quillbarn
