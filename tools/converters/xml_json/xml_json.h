#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "XML <> JSON", by the convention of xmltodict (Python) and most converters:
//   <r xmlns:n="urn:n" id="7"><n:item>a</n:item><n:item/><note lang="zh">好</note></r>
//   {"r": {"@xmlns:n": "urn:n", "@id": "7", "n:item": ["a", null],
//          "note": {"@lang": "zh", "#text": "好"}}}
// The document is an object with one key, the root element. An element with neither attributes
// nor child elements is its text, or null when it has none; otherwise an object: namespace
// declarations and then attributes under "@" + the name as written, then each child element
// under its name as written (prefix included; namespaces are not resolved), elements of one
// name gathered in an array at the place of the first, and last the text under "#text".
// Text: character data, CDATA sections and entity references joined into one string per element
// (so in mixed content the places of the text among the child elements are not kept); text
// that is only white space is dropped, other text is kept as written. Comments, processing
// instructions and the document type declaration are left out. Written as JSON indented by two
// spaces; refused when the text, entities expanded, or the JSON would pass 1 GiB.
Expected<> xmlToJson(std::string_view input, TextSink& out);

// The same convention back: each key of an object is an attribute ("@name"), the text
// ("#text") or child elements (an array gives one element per item); strings are text, numbers
// keep their exact text, true and false are written as such, null and "" are an empty element.
// Written after an XML declaration, child elements indented by two spaces; an element with both
// text and child elements is written without added white space, which would change its text.
// Refused with the reason: names that are not XML names, undeclared prefixes, characters XML
// cannot hold, and a result over 1 GiB.
Expected<> jsonToXml(std::string_view input, TextSink& out);

}  // namespace quillbarn
