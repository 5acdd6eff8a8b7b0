#pragma once

// XML text read with libxml2: the options every tool reads XML with, the position and wording of
// the first fault, and the parsed document.
//
//   const xml::ParseResult parsed = xml::parseDocument(input, trimWhitespace(input));
//   if (parsed.error) show("无效的 XML 格式: " + parsed.error->describe());
//   // "无效的 XML 格式: 第 1 行第 9 列：Opening and ending tag mismatch: b line 1 and a"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/owned.h"

namespace quillbarn::xml {

// No network, nothing loaded from outside the text (no external DTD or entity), no entity
// substituted in the tree; line numbers beyond 65535 kept.
inline constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;

// Readies libxml2 once per process; safe to call from any thread, any number of times.
void initialize();

struct ParseError {
  std::string position;  // "第 L 行第 C 列", counted in the text as the user typed it
  std::string message;   // libxml2's own description
  // "第 L 行第 C 列：message"
  std::string describe() const { return position + "：" + message; }
};

// Collects the faults libxml2 reports during one parse. A parser context whose `_private` points
// to a ParseErrors (or to an object derived from it) passes its faults on through `record`,
// installed as the SAX handler's `serror`.
class ParseErrors {
 public:
  static void record(void* parserContext, xmlError* error);

  // The fault to show once a parse of `text`, a part of `input`, ended; nullopt when the text
  // was well-formed and namespace-well-formed.
  std::optional<ParseError> verdict(const xmlParserCtxt& context, std::string_view input,
                                    std::string_view text) const;

 private:
  struct Fault {
    int line = 0;
    int column = 0;
    std::string message;
  };
  std::optional<Fault> firstFatal_;      // breaks well-formedness
  std::optional<Fault> firstNamespace_;  // breaks namespace well-formedness
};

using Document = Owned<xmlDoc, xmlFreeDoc>;

// A name, URI or value libxml2 holds, as text; empty for none.
inline std::string_view view(const xmlChar* chars) {
  return chars != nullptr ? reinterpret_cast<const char*>(chars) : "";
}

struct ParseResult {
  Document document;  // set when error is not
  std::optional<ParseError> error;
};

// Parses `text` (a part of `input`, such as its trimmed middle) as an XML 1.0 document with
// namespaces, read as UTF-8 whatever its declaration says.
ParseResult parseDocument(std::string_view input, std::string_view text);
inline ParseResult parseDocument(std::string_view input) { return parseDocument(input, input); }

}  // namespace quillbarn::xml
