// The shared Base64 rules against the RFC 4648 test vectors and the web platform's
// forgiving-base64 cases, read from the shared test data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/json/json.h"
#include "core/text/base64.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(QUILLBARN_SHARED_TESTDATA) / "base64";

// Binary mode keeps the file's bytes as they are. A file that cannot be opened gives nullopt,
// which the tests turn into a skip and not a failure.
std::optional<std::string> readVectors(const char* name) {
  std::ifstream in(kFolder / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks the members of the top object to "cases" and checks each base64 vector in both directions.
// Vectors for other encodings are passed over.
TEST(Base64Conformance, Rfc4648Vectors) {
  const std::optional<std::string> text = readVectors("rfc4648_vectors.json");
  if (!text) GTEST_SKIP() << kFolder << " not found; RFC 4648 vectors not checked";
  const json::ParseResult parsed = json::parse(*text);
  ASSERT_TRUE(parsed.ok());
  std::size_t checked = 0;
  for (const json::Member top : parsed.document.root().members()) {
    if (top.key.string() != "cases") continue;
    for (const json::Value vector : top.value.elements()) {
      std::string encoding, input, output;
      for (const json::Member field : vector.members()) {
        const std::string key = field.key.string();
        if (key == "encoding") encoding = field.value.string();
        if (key == "input") input = field.value.string();
        if (key == "output") output = field.value.string();
      }
      if (encoding != "base64") continue;
      EXPECT_EQ(encodeBase64(input), output) << quoted(input);
      EXPECT_EQ(decodeBase64(output), input) << quoted(output);
      ++checked;
    }
  }
  // The checks sit inside loops, so a file without "cases", or without a base64 vector, would
  // otherwise pass with nothing compared.
  EXPECT_GT(checked, 0u);
}

TEST(Base64Conformance, ForgivingBase64Cases) {
  const std::optional<std::string> text = readVectors("wpt-forgiving-base64.json");
  if (!text) GTEST_SKIP() << kFolder << " not found; forgiving-base64 cases not checked";
  const json::ParseResult parsed = json::parse(*text);
  ASSERT_TRUE(parsed.ok());
  std::size_t checked = 0;
  for (const json::Value testCase : parsed.document.root().elements()) {
    std::string input;
    // Stays nullopt, meaning the input must be refused, unless an array follows the input.
    std::optional<std::string> expected;
    int field = 0;
    for (const json::Value item : testCase.elements()) {
      // Each case is an array: the first item is the input, and a later array holds the expected
      // bytes.
      if (field++ == 0) {
        input = item.string();
      } else if (item.kind() == json::Kind::kArray) {
        // Makes the expectation an empty string before bytes are added, so that an empty array
        // means "decodes to nothing" and not "refused".
        expected.emplace();
        for (const json::Value byte : item.elements()) {
          // Bytes are listed as decimal numbers: 255 becomes the single byte 0xFF.
          expected->push_back(static_cast<char>(std::stoi(std::string(byte.numberText()))));
        }
      }
    }
    EXPECT_EQ(decodeBase64(input), expected) << quoted(input);
    ++checked;
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace quillbarn
