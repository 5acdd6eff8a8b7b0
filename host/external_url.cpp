/*
 * Decides by text alone, without a full URL parser, which URLs may go to an outside handler and
 * whether a URL belongs to an origin. Web URLs need a host; mail and telephone URLs need only
 * their scheme.
 */
#include "external_url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quillbarn {

namespace {

// Returns the scheme in lower case, or an empty string if it is missing or malformed, which
// matches no accepted scheme.
std::string lowerScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                     std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                       return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                     });
  if (!valid) return {};
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

bool hasHost(std::string_view afterScheme) {
  if (!afterScheme.starts_with("//")) return false;
  // Without a '/', '?' or '#', find_first_of gives npos, and npos - 2 still covers the whole
  // remainder. For "//me@:80/x" the authority is "me@:80", leaving ":80", so there is no host.
  const std::string_view authority = afterScheme.substr(2, afterScheme.find_first_of("/?#", 2) - 2);
  const size_t at = authority.rfind('@');
  const std::string_view hostAndPort =
      at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !hostAndPort.empty() && hostAndPort[0] != ':';
}

}  // namespace

bool isOpenableExternalUrl(std::string_view url) {
  // A serialised URL is printable ASCII; anything else is not a URL a handler should get.
  const bool clean =
      std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
  if (!clean) return false;
  const std::string scheme = lowerScheme(url);
  // The min keeps substr from throwing on an empty URL, where the offset would be 1.
  const std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
  if (scheme == "http" || scheme == "https") return hasHost(rest);
  if (scheme == "mailto" || scheme == "tel") return true;
  return false;
}

bool isOnOrigin(std::string_view url, std::string_view origin) {
  if (!url.starts_with(origin)) return false;
  const std::string_view rest = url.substr(origin.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

}  // namespace quillbarn
