/*
 * Installs itself as libxml2's structured error handler for as long as it lives and keeps the
 * first message above warning level.
 */
#include "tools/testers/xpath/xml_error_capture.h"

#include <libxml/xmlerror.h>

namespace quillbarn {

XmlErrorCapture::XmlErrorCapture() { xmlSetStructuredErrorFunc(this, &XmlErrorCapture::record); }

XmlErrorCapture::~XmlErrorCapture() { xmlSetStructuredErrorFunc(nullptr, nullptr); }

void XmlErrorCapture::record(void* self, xmlErrorPtr error) {
  auto* capture = static_cast<XmlErrorCapture*>(self);
  // Once message_ is set later errors are ignored, so the first complaint survives its follow-ups.
  if (capture->message_ || error == nullptr || error->level == XML_ERR_WARNING) return;
  std::string message = error->message != nullptr ? error->message : "未知错误";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  capture->message_ = std::move(message);
}

}  // namespace quillbarn
