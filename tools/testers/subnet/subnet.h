#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/rows.h"

namespace quillbarn {

// Subnets listed at most when one is split; the count says how many there are in all.
inline constexpr std::size_t kMaxListedSubnets = 256;

// "子网计算". `cidr` is an IPv4 or IPv6 network: ADDRESS/PREFIX, an IPv4 ADDRESS/MASK or
// "ADDRESS MASK", or an address alone (one host); host bits may be set. Gives the network, the
// prefix, the mask and wildcard, the broadcast address (IPv4), the first and last host, the
// address and host counts in exact decimal; with `address`, whether it belongs to the network;
// with `split` (a longer prefix, "26" or "/26"), the subnets of that size, the first
// kMaxListedSubnets of them listed. Hosts follow Python's ipaddress: all but the network and
// broadcast addresses for IPv4 (both ends on /31, the one address on /32), all but the
// Subnet-Router anycast address for IPv6 (both on /127, the one on /128).
Expected<std::vector<Row>> calculateSubnet(std::string_view cidr, std::string_view address,
                                           std::string_view split);

}  // namespace quillbarn
