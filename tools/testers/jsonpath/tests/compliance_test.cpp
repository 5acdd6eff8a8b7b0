// The JSONPath compliance test suite (RFC 9535), read from the shared test data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "core/json/json.h"
#include "tools/testers/jsonpath/evaluate.h"
#include "tools/testers/jsonpath/query.h"

namespace quillbarn::jsonpath {
namespace {

// Runs the suite's cases through parseQuery and select and compares what comes back as text.
// readCase turns one JSON test object into a Case, and nodelistText writes the selected nodes in
// the same compact layout as the expected results, so spacing in the suite file cannot cause a
// mismatch. A case marked invalid only has to be refused by the parser; the others must parse,
// carry a document and give one of the acceptable nodelists.
const std::filesystem::path kSuite =
    std::filesystem::path(QUILLBARN_SHARED_TESTDATA) / "jsonpath-cts" / "cts.json";

std::string compact(json::Value value) { return json::toText(value, json::Layout::kCompact); }

struct Case {
  std::string name;
  std::string selector;
  bool invalid = false;
  std::optional<json::Value> document;
  std::vector<std::string> acceptable;  // compact nodelists, any one of them right
};

// Takes the fields by key, in whatever order they come, and ignores other keys. A "result" adds
// one acceptable text and "results" one per element, so the comparison need not know which of the
// two was given.
Case readCase(json::Value test) {
  Case c;
  for (const json::Member field : test.members()) {
    const std::string key = field.key.string();
    if (key == "name") c.name = field.value.string();
    if (key == "selector") c.selector = field.value.string();
    if (key == "invalid_selector") c.invalid = field.value.kind() == json::Kind::kTrue;
    if (key == "document") c.document = field.value;
    if (key == "result") c.acceptable.push_back(compact(field.value));
    if (key == "results") {
      for (const json::Value result : field.value.elements())
        c.acceptable.push_back(compact(result));
    }
  }
  return c;
}

std::string nodelistText(const std::vector<std::uint32_t>& nodes, json::Value root) {
  std::string text = "[";
  for (const std::uint32_t node : nodes) {
    // Longer than "[" means a node is already written: two nodes give [1,2], none gives [].
    if (text.size() > 1) text += ',';
    text += compact(json::Value(root.tape(), root.source(), node));
  }
  return text + "]";
}

TEST(JsonPathCompliance, EveryCaseOfTheSuite) {
  if (!std::filesystem::exists(kSuite)) {
    GTEST_SKIP() << "JSONPath compliance suite not found at " << kSuite << "; not checked";
  }
  std::ifstream in(kSuite, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const json::ParseResult suite = json::parse(text);
  ASSERT_TRUE(suite.ok());
  int checked = 0;
  for (const json::Member top : suite.document.root().members()) {
    if (top.key.string() != "tests") continue;
    for (const json::Value test : top.value.elements()) {
      const Case c = readCase(test);
      ++checked;
      const std::variant<Query, QuerySyntaxError> query = parseQuery(c.selector);
      if (c.invalid) {
        EXPECT_TRUE(std::holds_alternative<QuerySyntaxError>(query))
            << c.name << ": " << c.selector << " was accepted";
        continue;
      }
      if (const auto* error = std::get_if<QuerySyntaxError>(&query)) {
        ADD_FAILURE() << c.name << ": " << c.selector << " refused at " << error->offset << ": "
                      << error->what;
        // Going on to the next case here keeps std::get<Query> below from throwing.
        continue;
      }
      // Ends the whole test, not just this case, since the document is dereferenced next.
      ASSERT_TRUE(c.document.has_value()) << c.name;
      const std::string got =
          nodelistText(select(std::get<Query>(query), *c.document), *c.document);
      EXPECT_NE(std::find(c.acceptable.begin(), c.acceptable.end(), got), c.acceptable.end())
          << c.name << ": " << c.selector << " gave " << got << ", expected "
          << c.acceptable.front();
    }
  }
  // Without this, a suite with no entries under "tests" would pass having checked nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quillbarn::jsonpath
