#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"
#include "tools/encoders/url_parse/form_urlencoded.h"

namespace quillbarn {

// What "URL 解析" shows of a URL: its parts as labelled rows (each label names the URL API's
// getter in brackets, "协议 (protocol):"), and the query's parameters.
struct UrlParts {
  std::vector<Row> rows;
  std::vector<QueryParam> params;
};

// "URL 解析": `text` parsed as an absolute URL by the URL Standard, the host shown as ASCII
// and as Unicode, the query read as URLSearchParams reads it. Fails with the validation error
// that made the parse fail.
Expected<UrlParts> parseUrlParts(std::string_view text);

// The same URL with its query made of `params` as URLSearchParams writes it (none when there
// are no parameters), shown the same way.
Expected<UrlParts> rebuildUrlParts(std::string_view text, const std::vector<QueryParam>& params);

}  // namespace quillbarn
