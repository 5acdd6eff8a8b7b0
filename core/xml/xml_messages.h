#pragma once

#include <libxml/xmlerror.h>

#include <string>

namespace quillbarn::xml {

// A libxml2 error in the user's language: the common faults of XML text and XPath expressions in
// Chinese, with the names and lines libxml2 gives; any other in libxml2's own words.
//   "Opening and ending tag mismatch: b line 1 and a" -> "开始标签 <b>（第 1 行）与结束标签 </a>
//   不匹配"
std::string describeError(const xmlError& error);

}  // namespace quillbarn::xml
