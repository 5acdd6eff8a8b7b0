#pragma once

#include <libxml/parser.h>

#include <optional>
#include <string_view>

#include "core/xml/xml_document.h"

namespace quillbarn {

// One streaming read of XML text through libxml2's SAX interface, with the declarations of the
// internal subset kept so that entity references expand. A derived class fills in the handlers
// it needs (each receives the parser context as its first argument; `self` finds the pass).
class XmlSaxPass : public xml::ParseErrors {
 public:
  virtual ~XmlSaxPass() = default;

  // Reads `text`, a part of `input`; nullopt when it was well-formed.
  std::optional<xml::ParseError> run(std::string_view input, std::string_view text);

 protected:
  XmlSaxPass();

  template <typename Pass>
  static Pass& self(void* parserContext) {
    return *static_cast<Pass*>(
        static_cast<xml::ParseErrors*>(static_cast<xmlParserCtxt*>(parserContext)->_private));
  }
  static bool inDocumentTypeDeclaration(void* parserContext) {
    return static_cast<xmlParserCtxt*>(parserContext)->inSubset != 0;
  }

  xmlSAXHandler handler_;
};

}  // namespace quillbarn
