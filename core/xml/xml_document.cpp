/*
 * Parses XML with libxml2 and reports a failure at its place in the text the user typed.
 * parseDocument ties a ParseErrors to a new context, record fills it while libxml2 reads, and
 * verdict then picks one fault, whose line and column offsetOf turns into a byte offset.
 */
#include "core/xml/xml_document.h"

#include <libxml/xmlerror.h>

#include <climits>
#include <new>

#include "core/text/text_position.h"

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

std::string trimmedMessage(const char* message) {
  std::string text = message == nullptr ? "" : message;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

void initialize() {
  // A static local is initialized once even when threads race here, so later calls cost only a
  // check.
  static const bool ready = [] {
    xmlInitParser();
    return true;
  }();
  (void)ready;
}

void ParseErrors::record(void* parserContext, xmlError* error) {
  auto* context = static_cast<xmlParserCtxt*>(parserContext);
  auto* errors = static_cast<ParseErrors*>(context->_private);
  if (errors == nullptr || error == nullptr) return;
  // libxml2 passes the column of a parser error in `int2`.
  Fault fault{error->line, error->int2, trimmedMessage(error->message)};
  if (error->level == XML_ERR_FATAL && !errors->firstFatal_) {
    errors->firstFatal_ = std::move(fault);
  } else if (error->domain == XML_FROM_NAMESPACE && error->level == XML_ERR_ERROR &&
             !errors->firstNamespace_) {
    errors->firstNamespace_ = std::move(fault);
  }
}

std::optional<ParseError> ParseErrors::verdict(const xmlParserCtxt& context, std::string_view input,
                                               std::string_view text) const {
  const Fault* fault = nullptr;
  // Broken well-formedness takes precedence over a namespace fault, even one recorded earlier.
  if (!context.wellFormed) {
    fault = firstFatal_ ? &*firstFatal_ : nullptr;
  } else if (!context.nsWellFormed) {
    fault = firstNamespace_ ? &*firstNamespace_ : nullptr;
  } else {
    return std::nullopt;
  }
  if (fault == nullptr) return ParseError{describePosition(input, 0), "unknown error"};
  // `text` must view the same buffer as `input`: with two leading spaces trimmed off, `base` is 2.
  const auto base = static_cast<std::size_t>(text.data() - input.data());
  return ParseError{describePosition(input, base + offsetOf(text, fault->line, fault->column)),
                    fault->message};
}

ParseResult parseDocument(std::string_view input, std::string_view text) {
  initialize();
  if (text.size() > INT_MAX) return {nullptr, ParseError{describePosition(input, 0), "文本过大"}};
  xmlParserCtxt* context = xmlNewParserCtxt();
  if (context == nullptr) throw std::bad_alloc();
  ParseErrors errors;
  context->_private = &errors;
  context->sax->serror = ParseErrors::record;
  Document document(xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr,
                                      "UTF-8", kParseOptions));
  // The verdict reads the context's flags, so it comes before the context is freed.
  std::optional<ParseError> error = errors.verdict(*context, input, text);
  xmlFreeParserCtxt(context);
  if (error || !document) {
    if (!error) error = ParseError{describePosition(input, 0), "unknown error"};
    // A tree built despite a fault is not handed out; `document` frees it on return.
    return {nullptr, std::move(error)};
  }
  return {std::move(document), std::nullopt};
}

}  // namespace quillbarn::xml
