#pragma once

// XML documents read with libxml2, with the parser's first complaint in place of its output on
// standard error.

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillbarn {

struct XmlDocumentDeleter {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocumentPtr = std::unique_ptr<xmlDoc, XmlDocumentDeleter>;

// Collects the first error libxml2 reports on this thread while it lives, instead of printing
// it. libxml2 keeps its error handler per thread, so commands on other threads are unaffected.
class XmlErrorCapture {
 public:
  XmlErrorCapture();
  ~XmlErrorCapture();
  XmlErrorCapture(const XmlErrorCapture&) = delete;
  XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

  // The first error's message (without its line break), and the line it points at when known.
  const std::optional<std::string>& message() const { return message_; }
  int line() const { return line_; }

 private:
  static void record(void* self, xmlErrorPtr error);
  std::optional<std::string> message_;
  int line_ = 0;
};

struct XmlReadResult {
  XmlDocumentPtr document;  // null on failure
  std::string error;        // on failure: "第 L 行：" and the parser's message
};

// Reads UTF-8 text as a namespace-well-formed XML document, whatever encoding it declares. No
// network, no external DTD, no entity expansion into the tree.
XmlReadResult readXmlDocument(std::string_view text);

}  // namespace quillbarn
