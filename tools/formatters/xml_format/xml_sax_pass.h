#pragma once

#include <libxml/parser.h>

#include <exception>
#include <optional>
#include <string_view>

#include "core/xml/xml_document.h"

namespace quillbarn {

// One streaming read of XML text through libxml2's SAX interface, with the declarations of the
// internal subset kept so that entity references expand. A derived class fills in the handlers
// it needs (each receives the parser context as its first argument; `self` finds the pass, and
// `guarded` runs the handler's body so that an exception stops the read instead of unwinding
// through libxml2; run() then throws it).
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
  template <typename Pass, typename Body>
  static void guarded(void* parserContext, Body&& body) {
    Pass& pass = self<Pass>(parserContext);
    if (pass.failure_) return;
    try {
      body(pass);
    } catch (...) {
      pass.failure_ = std::current_exception();
      xmlStopParser(static_cast<xmlParserCtxt*>(parserContext));
    }
  }
  static bool inDocumentTypeDeclaration(void* parserContext) {
    return static_cast<xmlParserCtxt*>(parserContext)->inSubset != 0;
  }

  xmlSAXHandler handler_;

 private:
  std::exception_ptr failure_;
};

}  // namespace quillbarn
