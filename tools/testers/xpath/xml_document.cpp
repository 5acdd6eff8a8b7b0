/*
 * Parses XML text with libxml2 into a document, or into a message with the line of the first
 * error. XmlErrorCapture registers itself as libxml2's structured error handler for as long as it
 * lives, and readXmlDocument keeps one alive around the parse to learn why it failed.
 */
#include "tools/testers/xpath/xml_document.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <mutex>
#include <new>

namespace quillbarn {

XmlErrorCapture::XmlErrorCapture() { xmlSetStructuredErrorFunc(this, &XmlErrorCapture::record); }

// Clears the handler and does not bring back an earlier one, so captures on one thread must not be
// nested: the inner one's end would leave the outer one deaf.
XmlErrorCapture::~XmlErrorCapture() { xmlSetStructuredErrorFunc(nullptr, nullptr); }

void XmlErrorCapture::record(void* self, xmlErrorPtr error) {
  auto* capture = static_cast<XmlErrorCapture*>(self);
  // Keeps the first error, since later ones are often only its consequences, and passes over
  // warnings.
  if (capture->message_ || error == nullptr || error->level == XML_ERR_WARNING) return;
  // libxml2 ends its messages with a line feed; the loop below strips it so that the text can
  // stand inside a line.
  std::string message = error->message != nullptr ? error->message : "未知错误";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  capture->message_ = std::move(message);
  capture->line_ = error->line;
}

XmlReadResult readXmlDocument(std::string_view text) {
  // The parser's shared tables are set up once, before any thread uses it.
  static std::once_flag initialised;
  std::call_once(initialised, [] { xmlInitParser(); });

  XmlReadResult result;
  // The parser takes the length as an int, so a longer text would be cut or turned negative by the
  // cast below.
  if (text.size() > INT_MAX) {
    result.error = "文本过大";
    return result;
  }
  XmlErrorCapture capture;
  xmlParserCtxt* context = xmlNewParserCtxt();
  if (context == nullptr) throw std::bad_alloc();
  // Naming UTF-8 here overrides the encoding declared in the text, and XML_PARSE_NONET forbids
  // network access.
  XmlDocumentPtr document(xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()),
                                            nullptr, "UTF-8", XML_PARSE_NONET));
  // Read before the context is freed. An undeclared prefix, as in <p:a/>, still yields a document
  // and clears only nsWellFormed, so both flags are needed.
  const bool wellFormed = document && context->wellFormed != 0 && context->nsWellFormed != 0;
  xmlFreeParserCtxt(context);
  if (wellFormed) {
    result.document = std::move(document);
    return result;
  }
  result.error = capture.message()
                     ? "第 " + std::to_string(capture.line()) + " 行：" + *capture.message()
                     : "文档不完整";
  return result;
}

}  // namespace quillbarn
