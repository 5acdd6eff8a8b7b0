/*
 * Parses XML text with libxml2 into a document or a single located error. parseDocument attaches a
 * ParseGuard to the parser context through _private, and libxml2 calls back into it for errors,
 * element starts and entity lookups. The guard keeps the first faults, stops at the depth limit
 * and limits repeated entity reading. Once reading ends, verdict turns that state into the result,
 * so it must run while the context still exists.
 */
#include "core/xml/xml_document.h"

#include <libxml/SAX2.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <new>
#include <string>

#include "core/text/text_position.h"
#include "core/xml/xml_messages.h"

namespace quillbarn::xml {
namespace {

// Byte offset in `text` of libxml2's line and column (1-based; columns count characters).
std::size_t offsetOf(std::string_view text, int line, int column) {
  std::size_t at = 0;
  for (int i = 1; i < line; ++i) {
    const std::size_t feed = text.find('\n', at);
    if (feed == std::string_view::npos) return text.size();
    at = feed + 1;
  }
  for (int i = 1; i < column && at < text.size() && text[at] != '\n'; ++i) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

}  // namespace

void initialize() {
  static const bool ready = [] {
    xmlInitParser();
    return true;
  }();
  (void)ready;
}

void ParseGuard::record(void* parserContext, xmlError* error) {
  auto* context = static_cast<xmlParserCtxt*>(parserContext);
  auto* errors = static_cast<ParseGuard*>(context->_private);
  if (errors == nullptr || error == nullptr) return;
  Fault fault{error->line, error->int2, describeError(*error)};
  // Only the first fault of each kind is kept, since later ones are often consequences of it.
  if (error->level == XML_ERR_FATAL && !errors->firstFatal_) {
    errors->firstFatal_ = std::move(fault);
  } else if (error->domain == XML_FROM_NAMESPACE && error->level == XML_ERR_ERROR &&
             !errors->firstNamespace_) {
    errors->firstNamespace_ = std::move(fault);
  }
}

bool ParseGuard::enterElement(void* parserContext) {
  // With a limit of 3, elements starting with 0, 1 or 2 open pass, and the fourth nested one is
  // refused.
  auto* context = static_cast<xmlParserCtxt*>(parserContext);
  // The element starting is not on the stack of names yet.
  if (context->nameNr < kMaxDepth) return true;
  auto* errors = static_cast<ParseGuard*>(context->_private);
  if (errors != nullptr && !errors->firstFatal_) {
    errors->firstFatal_ = Fault{context->input->line, context->input->col,
                                "元素嵌套超过 " + std::to_string(kMaxDepth) + " 层", true};
  }
  // Clearing this makes verdict take the fatal branch and find the fault stored above.
  context->wellFormed = 0;
  xmlStopParser(context);
  return false;
}

xmlEntity* ParseGuard::entity(void* parserContext, const xmlChar* name) {
  auto* context = static_cast<xmlParserCtxt*>(parserContext);
  xmlEntity* entity = xmlSAX2GetEntity(context, name);
  // Declarations look entities up too: those lookups read nothing.
  if (entity == nullptr || entity->etype != XML_INTERNAL_GENERAL_ENTITY || context->inSubset != 0) {
    return entity;
  }
  auto& guard = *static_cast<ParseGuard*>(context->_private);
  // Entities are read one inside another, each a level deeper.
  while (!guard.reading_.empty() && guard.reading_.back().depth >= context->depth) {
    guard.reading_.pop_back();
  }
  const bool inAttribute = context->instate == XML_PARSER_ATTRIBUTE_VALUE;
  // XML forbids '<' from an entity in an attribute value; returning the entity itself leaves that
  // check to libxml2.
  if (inAttribute && entity->content != nullptr && xmlStrchr(entity->content, '<') != nullptr) {
    return entity;
  }
  // An entity still being read is referring to itself, perhaps through others. It is returned
  // unchanged so that libxml2 can detect the loop.
  for (const Reading& reading : guard.reading_) {
    if (reading.entity == entity) return entity;
  }
  // The first reference gets the real entity; later ones get the entry kept here, so nested
  // references cannot multiply the reading.
  const auto [place, added] = guard.standIns_.try_emplace(entity);
  if (added) {
    guard.reading_.push_back({entity, context->depth});
    return entity;
  }
  xmlEntity& standIn = place->second;
  standIn.type = XML_ENTITY_DECL;
  standIn.name = entity->name;
  standIn.etype = XML_INTERNAL_GENERAL_ENTITY;
  standIn.content = reinterpret_cast<xmlChar*>(const_cast<char*>(""));
  standIn.checked = entity->checked;
  return &standIn;
}

std::optional<ParseError> ParseGuard::verdict(const xmlParserCtxt& context, std::string_view input,
                                              std::string_view text) const {
  const Fault* fault = nullptr;
  if (!context.wellFormed) {
    fault = firstFatal_ ? &*firstFatal_ : nullptr;
  } else if (!context.nsWellFormed) {
    fault = firstNamespace_ ? &*firstNamespace_ : nullptr;
  } else {
    return std::nullopt;
  }
  if (fault == nullptr) return ParseError{describePosition(input, 0), "unknown error"};
  // `text` must be a view into `input`: if it starts 3 bytes in, a fault at its byte 5 is reported
  // at byte 8.
  const auto base = static_cast<std::size_t>(text.data() - input.data());
  return ParseError{describePosition(input, base + offsetOf(text, fault->line, fault->column)),
                    fault->message, fault->beyondLimit};
}

namespace {

void startElement(void* parserContext, const xmlChar* localName, const xmlChar* prefix,
                  const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                  int attributeCount, int defaultedCount, const xmlChar** attributes) {
  if (!ParseGuard::enterElement(parserContext)) return;
  xmlSAX2StartElementNs(parserContext, localName, prefix, uri, namespaceCount, namespaces,
                        attributeCount, defaultedCount, attributes);
}

}  // namespace

ParseResult parseDocument(std::string_view input, std::string_view text) {
  initialize();
  // Checked first because the length is passed to libxml2 as an int.
  if (text.size() > INT_MAX) return {nullptr, ParseError{describePosition(input, 0), "文本过大"}};
  xmlParserCtxt* context = xmlNewParserCtxt();
  if (context == nullptr) throw std::bad_alloc();
  ParseGuard errors;
  // Set before reading starts, as the callbacks find the guard only through this pointer.
  context->_private = &errors;
  context->sax->serror = ParseGuard::record;
  context->sax->startElementNs = startElement;
  context->sax->getEntity = ParseGuard::entity;
  Document document(xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr,
                                      "UTF-8", kParseOptions));
  std::optional<ParseError> error = errors.verdict(*context, input, text);
  xmlFreeParserCtxt(context);
  if (error || !document) {
    if (!error) error = ParseError{describePosition(input, 0), "unknown error"};
    return {nullptr, std::move(error)};
  }
  return {std::move(document), std::nullopt};
}

}  // namespace quillbarn::xml
