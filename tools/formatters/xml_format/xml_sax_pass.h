#pragma once

#include <libxml/parser.h>

#include <exception>
#include <optional>
#include <string_view>

#include "core/xml/xml_document.h"

namespace quillbarn {

// One streaming read of XML text through libxml2's SAX interface, with the declarations of the
// internal subset kept so that entity references are checked. The text of an internal entity is
// read once (see ParseGuard::entity), to check it; the pass sees none of it, only each reference,
// so that a small text cannot make the pass read or write a huge one. A derived class fills in the
// handlers it needs (each receives the parser context as its first argument; `self` finds the
// pass, and `guarded` runs the handler's body, for nodes of the document itself, so that an
// exception stops the read instead of unwinding through libxml2; run() then throws it).
class XmlSaxPass : public xml::ParseGuard {
 public:
  virtual ~XmlSaxPass() = default;

  // Reads `text`, a part of `input`; nullopt when it was well-formed.
  std::optional<xml::ParseError> run(std::string_view input, std::string_view text);

 protected:
  XmlSaxPass();

  template <typename Pass>
  static Pass& self(void* parserContext) {
    return *static_cast<Pass*>(
        static_cast<xml::ParseGuard*>(static_cast<xmlParserCtxt*>(parserContext)->_private));
  }
  template <typename Pass, typename Body>
  static void guarded(void* parserContext, Body&& body) {
    Pass& pass = self<Pass>(parserContext);
    // An entity's text is read in a parser context of its own.
    if (pass.failure_ || parserContext != pass.context_) return;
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
  xmlParserCtxt* context_ = nullptr;  // of the document itself
  std::exception_ptr failure_;
};

}  // namespace quillbarn
