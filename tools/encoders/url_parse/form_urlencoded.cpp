/*
 * Converts between a query string and a list of name-value pairs. Reading splits on "&" and the
 * first "=", then decodes the parts; writing encodes the parts and joins them again.
 */
#include "tools/encoders/url_parse/form_urlencoded.h"

#include <algorithm>

#include "core/text/utf8.h"
#include "tools/encoders/url_parse/percent_sets.h"

namespace quillbarn {
namespace {

std::string decodeFormPart(std::string_view part) {
  std::string spaced(part);
  // Done before percent-decoding, so that an escaped "%2B" still yields a real plus.
  std::replace(spaced.begin(), spaced.end(), '+', ' ');
  return decodeUtf8WithoutBom(percentDecode(spaced));
}

}  // namespace

std::vector<QueryParam> parseFormUrlencoded(std::string_view query) {
  std::vector<QueryParam> params;
  // When no "&" remains, end is the size and start becomes size + 1, which ends the loop.
  for (std::size_t start = 0; start <= query.size();) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string_view name = pair.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    params.push_back({decodeFormPart(name), decodeFormPart(value)});
  }
  return params;
}

std::string serializeFormUrlencoded(const std::vector<QueryParam>& params) {
  std::string out;
  for (const QueryParam& param : params) {
    // Comparing addresses finds the first element, which gets no separator.
    if (&param != &params.front()) out += '&';
    percentEncode(toUtf8(param.name), kFormUrlencodedSet, out, true);
    out += '=';
    percentEncode(toUtf8(param.value), kFormUrlencodedSet, out, true);
  }
  return out;
}

}  // namespace quillbarn
