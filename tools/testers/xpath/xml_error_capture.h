#pragma once

// libxml2's first complaint while evaluating an XPath expression, in place of its output on
// standard error.

#include <libxml/tree.h>

#include <optional>
#include <string>

namespace quillbarn {

// Collects the first error libxml2 reports on this thread while it lives, instead of printing
// it. libxml2 keeps its error handler per thread, so commands on other threads are unaffected.
class XmlErrorCapture {
 public:
  XmlErrorCapture();
  ~XmlErrorCapture();
  XmlErrorCapture(const XmlErrorCapture&) = delete;
  XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

  // The first error, in the words of xml::describeError.
  const std::optional<std::string>& message() const { return message_; }

 private:
  static void record(void* self, xmlErrorPtr error);
  std::optional<std::string> message_;
};

}  // namespace quillbarn
