// Conformance with the JSONTestSuite parsing cases, read from the shared test data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/json/json.h"

namespace quillbarn::json {
namespace {

const std::filesystem::path kSuite =
    std::filesystem::path(QUILLBARN_SHARED_TESTDATA) / "json-test-suite" / "test_parsing";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(JsonTestSuite, AcceptsEveryYAndRejectsEveryNCase) {
  if (!std::filesystem::is_directory(kSuite)) {
    GTEST_SKIP() << "JSONTestSuite not found at " << kSuite << "; conformance not checked";
  }
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSuite)) {
    const std::string name = entry.path().filename().string();
    const std::string text = readFile(entry.path());
    const ParseResult parsed = parse(text);
    if (name.starts_with("y_")) {
      EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error->describe(text);
      // What was accepted must write back as JSON that reads again.
      if (parsed.ok()) {
        const std::string written = toText(parsed.document.root(), Layout::kCompact);
        EXPECT_TRUE(parse(written).ok()) << name << " wrote " << written;
      }
    } else if (name.starts_with("n_")) {
      EXPECT_FALSE(parsed.ok()) << name << " was accepted";
    } else if (parsed.ok()) {
      // i_ cases may go either way; an accepted one still writes something that reads again.
      const std::string written = toText(parsed.document.root(), Layout::kPretty);
      EXPECT_TRUE(parse(written).ok()) << name << " wrote " << written;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quillbarn::json
