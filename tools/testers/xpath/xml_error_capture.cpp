/*
 * Registers the capture's own address with libxml2 and clears the handler on destruction without
 * restoring an earlier one, so captures on one thread must not nest.
 */
#include "tools/testers/xpath/xml_error_capture.h"

#include <libxml/xmlerror.h>

#include "core/xml/xml_messages.h"

namespace quillbarn {

XmlErrorCapture::XmlErrorCapture() { xmlSetStructuredErrorFunc(this, &XmlErrorCapture::record); }

XmlErrorCapture::~XmlErrorCapture() { xmlSetStructuredErrorFunc(nullptr, nullptr); }

void XmlErrorCapture::record(void* self, xmlErrorPtr error) {
  auto* capture = static_cast<XmlErrorCapture*>(self);
  // Later errors and warnings never replace the first error.
  if (capture->message_ || error == nullptr || error->level == XML_ERR_WARNING) return;
  capture->message_ = xml::describeError(*error);
}

}  // namespace quillbarn
