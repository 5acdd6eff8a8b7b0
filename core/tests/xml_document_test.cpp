/*
 * Parses XML text into a libxml2 document and checks either the root element's name or the
 * described fault. A separate test makes sure that an external entity is not loaded. Faults carry
 * a line and column in the original input, even though only its trimmed part is handed over for
 * parsing.
 */
#include "core/xml/xml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/whitespace.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct ParseCase {
  std::string input;
  std::string root;   // name of the document element, when it parses
  std::string error;  // describe() of the fault, when it does not
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << quoted(c.input); }

class XmlDocument : public testing::TestWithParam<ParseCase> {};

TEST_P(XmlDocument, ParsesOrPlacesTheFault) {
  const ParseCase& c = GetParam();
  const xml::ParseResult parsed = xml::parseDocument(c.input, trimWhitespace(c.input));
  if (c.error.empty()) {
    ASSERT_FALSE(parsed.error) << parsed.error->describe();
    ASSERT_TRUE(parsed.document);
    const xmlNode* root = xmlDocGetRootElement(parsed.document.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(reinterpret_cast<const char*>(root->name), c.root);
  } else {
    ASSERT_TRUE(parsed.error);
    EXPECT_FALSE(parsed.document);
    EXPECT_EQ(parsed.error->describe(), c.error);
  }
}

// In the cut "<b" case, two spaces and <a> fill columns 1 to 5, the character U+1D11E counts as
// two UTF-16 units, 6 and 7, and "<b" takes 8 and 9, so the fault is at column 10. libxml2 keeps
// the prefix apart from the name, which is why p:a gives "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlDocument,
    testing::ValuesIn(std::vector<ParseCase>{
        {"<a><b/></a>", "a", ""},
        // Read as UTF-8 whatever the declaration says.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><\xC3\xA9/>", "\xC3\xA9", ""},
        {"\n  <p:a xmlns:p=\"urn:p\"/>", "a", ""},
        {"<a><b></a>", "", "第 1 行第 11 列：Opening and ending tag mismatch: b line 1 and a"},
        // Positions count in the whole input, the trimmed start included.
        {"\n\n  <a>\xF0\x9D\x84\x9E<b", "",
         "第 3 行第 10 列：Couldn't find end of Start Tag b line 1"},
        {"<x:a/>", "", "第 1 行第 5 列：Namespace prefix x on a is not defined"},
        {"", "", "第 1 行第 1 列：Document is empty"},
    }));

TEST(XmlDocumentSafety, LoadsNothingFromOutsideTheText) {
  const xml::ParseResult parsed =
      xml::parseDocument("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r>&x;</r>");
  ASSERT_FALSE(parsed.error) << parsed.error->describe();
  const xmlNode* root = xmlDocGetRootElement(parsed.document.get());
  ASSERT_NE(root->children, nullptr);
  // The reference stays in the tree as a node of its own, neither replaced nor reported as a
  // fault, and its content is empty.
  EXPECT_EQ(root->children->type, XML_ENTITY_REF_NODE);
  xmlChar* content = xmlNodeGetContent(root);
  EXPECT_STREQ(reinterpret_cast<const char*>(content), "");
  // xmlNodeGetContent() returns a newly allocated string that the caller must release with
  // xmlFree().
  xmlFree(content);
}

}  // namespace
}  // namespace quillbarn
