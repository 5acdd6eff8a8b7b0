#pragma once

// A URL as the URL Standard's basic URL parser makes it of a string, and its serialisation.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "tools/encoders/url_parse/url_host.h"

namespace quillbarn {

struct Url {
  std::string scheme;  // lower case, without ":"
  std::string username;
  std::string password;
  std::optional<Host> host;
  std::optional<std::uint16_t> port;      // none when it is the scheme's default
  std::optional<std::string> opaquePath;  // "mailto:a@b" has the opaque path "a@b"
  std::vector<std::string> path;          // the segments, otherwise
  std::optional<std::string> query;       // without "?"
  std::optional<std::string> fragment;    // without "#"

  // http, https, ws, wss, ftp and file.
  bool special() const;
  // The whole URL, as `href` gives it.
  std::string href() const;
  // The parts as the URL API's getters give them: "https:", "example.com:8080", "?a=1"…
  std::string protocol() const { return scheme + ":"; }
  std::string hostname() const { return host ? host->serialized : ""; }
  std::string hostAndPort() const;
  std::string portText() const { return port ? std::to_string(*port) : ""; }
  std::string pathname() const;
  std::string search() const { return query && !query->empty() ? "?" + *query : ""; }
  std::string hash() const { return fragment && !fragment->empty() ? "#" + *fragment : ""; }
};

// Parses `input` (WTF-8; a lone surrogate or an ill-formed byte reads as U+FFFD) as an
// absolute URL. Fails with the validation error, in the user's words, that made it fail.
Expected<Url> parseUrl(std::string_view input);

}  // namespace quillbarn
