#include "tools/encoders/url_parse/url_parse.h"

#include <optional>

#include "core/text/whitespace.h"
#include "tools/encoders/url_parse/url.h"

namespace quillbarn {
namespace {

Expected<Url> readUrl(std::string_view text) {
  if (trimWhitespace(text).empty()) return failure("请输入网址");
  return parseUrl(text);
}

UrlParts partsOf(const Url& url) {
  const std::string hostname = url.hostname();
  const bool domain = url.host && url.host->kind == HostKind::kDomain;
  return {
      {
          {"完整链接 (href):", url.href()},
          {"协议 (protocol):", url.protocol()},
          {"用户名 (username):", url.username},
          {"密码 (password):", url.password},
          {"主机 (host):", url.hostAndPort()},
          {"主机名 (hostname):", hostname},
          {"Unicode 主机名:", domain ? domainToUnicode(hostname) : hostname},
          {"端口 (port):", url.portText()},
          {"路径 (pathname):", url.pathname()},
          {"查询 (search):", url.search()},
          {"片段 (hash):", url.hash()},
      },
      parseFormUrlencoded(url.query.value_or("")),
  };
}

}  // namespace

Expected<UrlParts> parseUrlParts(std::string_view text) {
  const Expected<Url> url = readUrl(text);
  if (!url) return failure(url.error());
  return partsOf(*url);
}

Expected<UrlParts> rebuildUrlParts(std::string_view text, const std::vector<QueryParam>& params) {
  Expected<Url> url = readUrl(text);
  if (!url) return failure(url.error());
  const std::string query = serializeFormUrlencoded(params);
  url->query = query.empty() ? std::nullopt : std::optional<std::string>(query);
  return partsOf(*url);
}

}  // namespace quillbarn
