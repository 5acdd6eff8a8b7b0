#pragma once

// The host parser of the URL Standard: domains through UTS #46 (ICU), IPv4 in all its old
// notations, IPv6, and the opaque hosts of non-special URLs.

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

enum class HostKind { kDomain, kIpv4, kIpv6, kOpaque, kEmpty };

struct Host {
  HostKind kind;
  std::string serialized;  // as the URL writes it: "[::1]" for IPv6
};

// Parses `input` (UTF-8, percent-encoded as the URL held it). `opaque` for a non-special
// URL, whose host is not a domain. Fails with the validation error that made it fail.
Expected<Host> parseHost(std::string_view input, bool opaque);

// `ascii`, a domain the parser gave, with its Punycode labels as Unicode (UTS #46 ToUnicode);
// the domain unchanged when ToUnicode finds fault with it.
std::string domainToUnicode(std::string_view ascii);

}  // namespace quillbarn
