/*
 * Drives libxml2's SAX reader over a text that the caller keeps alive. The constructor prepares a
 * handler table for a derived class to extend; run() copies it into a fresh parser context, feeds
 * the text through Slices and takes the verdict. An exception kept by a guarded handler is thrown
 * again only after the document and the context have been freed.
 */
#include "tools/formatters/xml_format/xml_sax_pass.h"

#include <libxml/SAX2.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace quillbarn {
namespace {

// Hands libxml2 the text in slices, so that it never copies the whole of it.
struct Slices {
  std::string_view rest;

  // A return of 0 tells libxml2 that the input has ended: 10 bytes asked for in fours give 4, 4, 2
  // and then 0.
  static int read(void* context, char* buffer, int length) {
    auto& slices = *static_cast<Slices*>(context);
    const std::size_t size = std::min(slices.rest.size(), static_cast<std::size_t>(length));
    std::memcpy(buffer, slices.rest.data(), size);
    slices.rest.remove_prefix(size);
    return static_cast<int>(size);
  }
  static int close(void*) { return 0; }
};

}  // namespace

XmlSaxPass::XmlSaxPass() {
  // An event left without a handler must have a null callback, which libxml2 skips.
  std::memset(&handler_, 0, sizeof handler_);
  // Without this mark libxml2 would ignore serror and the namespace-aware element handlers.
  handler_.initialized = XML_SAX2_MAGIC;
  handler_.serror = ParseGuard::record;
  // The internal subset goes into a document of declarations only, where entities are found.
  handler_.startDocument = xmlSAX2StartDocument;
  handler_.internalSubset = xmlSAX2InternalSubset;
  handler_.entityDecl = xmlSAX2EntityDecl;
  handler_.getEntity = xml::ParseGuard::entity;
  handler_.getParameterEntity = xmlSAX2GetParameterEntity;
  handler_.elementDecl = xmlSAX2ElementDecl;
  handler_.attributeDecl = xmlSAX2AttributeDecl;
  handler_.notationDecl = xmlSAX2NotationDecl;
  handler_.unparsedEntityDecl = xmlSAX2UnparsedEntityDecl;
}

std::optional<xml::ParseError> XmlSaxPass::run(std::string_view input, std::string_view text) {
  xml::initialize();
  xmlParserCtxt* context = xmlNewParserCtxt();
  if (context == nullptr) throw std::bad_alloc();
  *context->sax = handler_;
  context->userData = context;
  // Must be stored as a ParseGuard pointer, because self() casts back through that same type.
  context->_private = static_cast<xml::ParseGuard*>(this);
  context_ = context;
  Slices slices{text};
  xmlDoc* declarations = xmlCtxtReadIO(context, Slices::read, Slices::close, &slices, nullptr,
                                       "UTF-8", xml::kParseOptions);
  // Reads the context, so it has to come before the context is freed.
  std::optional<xml::ParseError> error = verdict(*context, input, text);
  if (declarations != nullptr) xmlFreeDoc(declarations);
  xmlFreeParserCtxt(context);
  if (failure_) std::rethrow_exception(failure_);
  return error;
}

}  // namespace quillbarn
