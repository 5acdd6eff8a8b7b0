// Parses arbitrary bytes as a URL. A URL that parses serialises to an href that parses back to
// itself (the standard's goal of idempotence), and its query's parameters, written back as
// URLSearchParams writes them, read back the same; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/encoders/url_parse/form_urlencoded.h"
#include "tools/encoders/url_parse/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillbarn;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Expected<Url> url = parseUrl(input);
  if (!url) return 0;
  const std::string href = url->href();
  const Expected<Url> again = parseUrl(href);
  if (!again || again->href() != href) std::abort();
  const std::vector<QueryParam> params = parseFormUrlencoded(url->query.value_or(""));
  const std::vector<QueryParam> reread = parseFormUrlencoded(serializeFormUrlencoded(params));
  if (reread.size() != params.size()) std::abort();
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (reread[i].name != params[i].name || reread[i].value != params[i].value) std::abort();
  }
  return 0;
}
