// The CommonMark and GFM examples, read from the shared conformance vectors. Examples whose raw
// HTML the preview shows as text, or whose links or images it treats by its own rules, are left
// out; the rest must render exactly as the expected HTML, apart from the examples listed as
// differing in the CommonMark version the library follows.
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/json/json.h"
#include "tools/text/markdown/markdown.h"

namespace quillbarn {
namespace {

// Whether the preview's own rules apply to `markdown`: it holds raw HTML, or a link or an image
// whose address the preview does not keep as written.
bool treatedByDesign(const std::string& markdown) {
  cmark_gfm_core_extensions_ensure_registered();
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_UNSAFE);
  for (const char* name : {"table", "strikethrough", "autolink", "tasklist"}) {
    cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
  }
  cmark_parser_feed(parser, markdown.data(), markdown.size());
  cmark_node* document = cmark_parser_finish(parser);
  bool treated = false;
  cmark_iter* iter = cmark_iter_new(document);
  while (cmark_iter_next(iter) != CMARK_EVENT_DONE) {
    cmark_node* node = cmark_iter_get_node(iter);
    const char* url = cmark_node_get_url(node);
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_HTML_BLOCK:
      case CMARK_NODE_HTML_INLINE:
        treated = true;
        break;
      case CMARK_NODE_LINK:
        treated |= linkTreatment(url ? url : "") != LinkTreatment::kKept;
        break;
      case CMARK_NODE_IMAGE:
        treated |= imageTreatment(url ? url : "") != LinkTreatment::kKept;
        break;
      default:
        break;
    }
  }
  cmark_iter_free(iter);
  cmark_node_free(document);
  cmark_parser_free(parser);
  return treated;
}

struct SpecFile {
  const char* name;
  std::set<int> differing;  // examples the library's CommonMark version renders otherwise
};

void PrintTo(const SpecFile& file, std::ostream* out) { *out << file.name; }

class CommonMarkSpec : public testing::TestWithParam<SpecFile> {};

TEST_P(CommonMarkSpec, RendersTheExamplesAsTheSpecDoes) {
  const std::filesystem::path path =
      std::filesystem::path(QUILLBARN_SHARED_TESTDATA) / "commonmark" / GetParam().name;
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no conformance vectors at " << path;
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const json::ParseResult parsed = json::parse(text);
  ASSERT_TRUE(parsed.ok());

  std::set<int> differing;
  int checked = 0;
  for (const json::Value example : parsed.document.root().elements()) {
    std::string markdown, html;
    int number = 0;
    bool disabled = false;
    for (const json::Member member : example.members()) {
      const std::string key = member.key.string();
      if (key == "markdown") markdown = member.value.string();
      if (key == "html") html = member.value.string();
      if (key == "example") number = std::stoi(std::string(member.value.numberText()));
      if (key == "disabled") disabled = member.value.kind() == json::Kind::kTrue;
    }
    if (disabled || treatedByDesign(markdown)) continue;
    ++checked;
    StringSink out;
    ASSERT_TRUE(renderMarkdown(markdown, out));
    if (out.text != html) differing.insert(number);
    EXPECT_EQ(out.text == html, !GetParam().differing.contains(number))
        << "example " << number << "\n"
        << markdown << "\nrendered\n"
        << out.text << "\nexpected\n"
        << html;
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CommonMarkSpec,
                         testing::ValuesIn(std::vector<SpecFile>{
                             {"commonmark-spec-0.31.2.json",
                              {
                                  28,   // &#87654321; is U+FFFD in 0.29, text in 0.31
                                  354,  // symbols as punctuation next to emphasis (0.31)
                                  625,  // comments: raw HTML in 0.31, text in 0.29
                                  626,
                                  // Core examples that show addresses as text, which the
                                  // autolink extension links.
                                  602,
                                  606,
                                  608,
                                  611,
                                  612,
                              }},
                             {"gfm-spec-0.29-gfm.json", {610, 614, 616, 619, 620}},
                         }));

}  // namespace
}  // namespace quillbarn
