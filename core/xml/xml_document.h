#pragma once

// XML text read with libxml2: the options every tool reads XML with, the position and wording of
// the first fault, and the parsed document.
//
//   const xml::ParseResult parsed = xml::parseDocument(input, trimWhitespace(input));
//   if (parsed.error) show("无效的 XML 格式: " + parsed.error->describe());
//   // "无效的 XML 格式: 第 1 行第 11 列：开始标签 <b>（第 1 行）与结束标签 </a> 不匹配"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/owned.h"

namespace quillbarn::xml {

// No network, nothing loaded from outside the text (no external DTD or entity), no entity
// substituted in the tree; line numbers beyond 65535 kept. libxml2's own limits (256 levels of
// elements, 10 MB in one text node) refuse valid documents and are lifted; the bounds are the
// project's: kMaxDepth, the tools' bounds on input and output, and, as libxml2 then no longer
// bounds how far internal entities expand, each tool's own care of entities.
inline constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_HUGE;

// Elements nested deeper than this are refused, as the JSON reader refuses deeper nesting.
inline constexpr int kMaxDepth = 100000;

// Readies libxml2 once per process; safe to call from any thread, any number of times.
void initialize();

struct ParseError {
  std::string position;      // "第 L 行第 C 列", counted in the text as the user typed it
  std::string message;       // libxml2's (see describeError), or the bound the text passed
  bool beyondLimit = false;  // well-formed as far as read, but past one of the project's bounds
  // "第 L 行第 C 列：message"
  std::string describe() const { return position + "：" + message; }
};

// Watches one parse: collects the faults libxml2 reports, bounds the nesting of elements and
// reads each internal entity once. A parser context whose `_private` points to a ParseGuard (or
// to an object derived from it) passes its faults on through `record`, installed as the SAX
// handler's `serror`, and finds entities through `entity`, installed as its `getEntity`.
class ParseGuard {
 public:
  static void record(void* parserContext, xmlError* error);
  // To be called as each element starts: false once elements nest deeper than kMaxDepth, with
  // the fault recorded and the parse stopped.
  static bool enterElement(void* parserContext);
  // libxml2 reads an internal entity's text at every reference (and, in attribute values, at
  // every reference inside another entity's text), so that nested entities expand without bound
  // once its own limits are lifted. This lookup lets it read each entity once, at its first
  // reference; later references find a stand-in without text, as what was to be checked has
  // been. Two kinds of reference still find the entity, so that libxml2 reports the fault: one
  // met while the entity is still being read (a loop), and one in an attribute value to an entity
  // whose text holds a "<". The tree keeps references to the entity itself.
  static xmlEntity* entity(void* parserContext, const xmlChar* name);

  // The fault to show once a parse of `text`, a part of `input`, ended; nullopt when the text
  // was well-formed and namespace-well-formed.
  std::optional<ParseError> verdict(const xmlParserCtxt& context, std::string_view input,
                                    std::string_view text) const;

 private:
  struct Fault {
    int line = 0;
    int column = 0;
    std::string message;
    bool beyondLimit = false;
  };
  std::optional<Fault> firstFatal_;      // breaks well-formedness
  std::optional<Fault> firstNamespace_;  // breaks namespace well-formedness
  struct Reading {
    const xmlEntity* entity;
    int depth;  // the parser's depth of entities at its reference
  };
  std::vector<Reading> reading_;  // the entities being read, outermost first
  // Per internal entity read, one with no text, for every later reference.
  std::unordered_map<const xmlEntity*, xmlEntity> standIns_;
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
