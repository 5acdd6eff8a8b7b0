#include "tools/testers/subnet/subnet.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

// Addresses of both families as 128-bit numbers; an IPv4 address uses the low 32 bits.
__extension__ using U128 = unsigned __int128;

struct Address {
  bool v6;
  U128 value;
};

int bitsOf(bool v6) { return v6 ? 128 : 32; }

// The mask of `prefix` leading ones among `bits`.
U128 maskOf(int prefix, int bits) {
  // For 24 of 32 bits, ones is 0xFFFFFFFF, shifted right it is 0xFF, and the exclusive or leaves
  // 0xFFFFFF00. The full widths are handled apart because shifting a 128-bit number by 128 is
  // undefined.
  if (prefix == 0) return 0;
  const U128 ones = bits == 128 ? ~U128{0} : (U128{1} << bits) - 1;
  return ones ^ (prefix == bits ? 0 : (ones >> prefix));
}

// One address as inet_pton reads it: dotted decimal without leading zeros, or any RFC 4291 form.
std::optional<Address> addressOf(std::string_view text) {
  // inet_pton needs a terminated string, which a view does not promise.
  const std::string address(text);
  std::array<unsigned char, 16> bytes{};
  const bool v6 = address.find(':') != std::string::npos;
  if (inet_pton(v6 ? AF_INET6 : AF_INET, address.c_str(), bytes.data()) != 1) return std::nullopt;
  U128 value = 0;
  for (std::size_t i = 0; i < (v6 ? 16u : 4u); ++i) value = value << 8 | bytes[i];
  return Address{v6, value};
}

// IPv6 in the RFC 5952 form: lower-case groups without leading zeros, the longest run of two or
// more zero groups (the first of equal runs) as "::". Always hexadecimal: inet_ntop writes
// ::/96 addresses, wildcard masks among them, in the dotted form of long-gone IPv4-compatible
// addresses.
std::string ipv6Text(U128 value) {
  std::array<unsigned, 8> groups{};
  for (std::size_t i = 0; i < 8; ++i) {
    // Group 0 is the leftmost, taken from the top 16 bits.
    groups[7 - i] = static_cast<unsigned>(value >> (16 * i)) & 0xFFFF;
  }
  std::size_t runStart = 8;
  // Starting at one keeps a single zero group from being shortened, and the strict comparison
  // below keeps the first of equal runs. A runStart of 8 means there is no run.
  std::size_t runLength = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t end = i;
    while (end < 8 && groups[end] == 0) ++end;
    if (end - i > runLength) {
      runStart = i;
      runLength = end - i;
    }
    i = end == i ? i + 1 : end;
  }
  std::string text;
  char group[8];
  for (std::size_t i = 0; i < 8; ++i) {
    if (i == runStart) {
      text += "::";
      // The loop's own increment steps over the last group of the run. With all eight groups zero
      // the text is just "::".
      i += runLength - 1;
      continue;
    }
    // After "::" the separator is already there, and the first group takes none.
    if (!text.empty() && !text.ends_with(':')) text += ':';
    std::snprintf(group, sizeof group, "%x", groups[i]);
    text += group;
  }
  return text;
}

std::string addressText(bool v6, U128 value) {
  if (v6) return ipv6Text(value);
  const auto address = static_cast<std::uint32_t>(value);
  return std::to_string(address >> 24) + "." + std::to_string(address >> 16 & 0xFF) + "." +
         std::to_string(address >> 8 & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::string decimal(U128 value) {
  std::string digits;
  // The body runs before the test so that zero gives "0" and not an empty string. Digits come out
  // lowest first, hence the reversal.
  do {
    digits += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// 2^bits in decimal, 2^128 included.
std::string powerOfTwo(int bits) {
  // 2^128 is one more than the type can hold, so it is written out.
  if (bits < 128) return decimal(U128{1} << bits);
  return "340282366920938463463374607431768211456";
}

// "24" or "/24" within 0 to `bits`, no sign, no leading zero.
std::optional<int> prefixOf(std::string_view text, int bits) {
  if (text.starts_with('/')) text.remove_prefix(1);
  // At most three digits keeps the sum below 1000, so it cannot overflow before the range check.
  if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int prefix = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    prefix = prefix * 10 + (c - '0');
  }
  if (prefix > bits) return std::nullopt;
  return prefix;
}

struct Network {
  bool v6;
  U128 base;
  int prefix;
};

Expected<Network> networkOf(std::string_view text) {
  std::string_view address = text;
  std::string_view length;
  if (const std::size_t split = text.find_first_of("/ "); split != std::string_view::npos) {
    address = text.substr(0, split);
    length = trimWhitespace(text.substr(split + 1));
    if (length.empty()) return failure("缺少前缀长度或子网掩码");
  }
  const std::optional<Address> parsed = addressOf(address);
  if (!parsed) return failure("无法识别的 IP 地址: " + std::string(address));
  const int bits = bitsOf(parsed->v6);
  // Without a length the address stands for itself alone, as /32 or /128.
  int prefix = bits;
  if (!length.empty()) {
    // The number is tried first; a dotted mask fails there on its length or its dots and is then
    // read as an address.
    if (const std::optional<int> number = prefixOf(length, bits)) {
      prefix = *number;
    } else if (const std::optional<Address> mask = addressOf(length); mask && !parsed->v6) {
      // A mask is contiguous ones: its complement plus one is a power of two.
      const U128 wildcard = ~mask->value & 0xFFFFFFFF;
      if ((wildcard & (wildcard + 1)) != 0) {
        return failure("子网掩码必须是连续的 1 后接连续的 0: " + std::string(length));
      }
      prefix = 32 - std::popcount(static_cast<std::uint32_t>(wildcard));
    } else {
      return failure("前缀长度必须是 0 到 " + std::to_string(bits) + " 之间的整数");
    }
  }
  return Network{parsed->v6, parsed->value & maskOf(prefix, bits), prefix};
}

}  // namespace

Expected<std::vector<Row>> calculateSubnet(std::string_view cidr, std::string_view address,
                                           std::string_view split) {
  const std::string_view text = trimWhitespace(cidr);
  if (text.empty()) return failure("请输入网段，例如 192.168.1.0/24");
  const Expected<Network> network = networkOf(text);
  if (!network) return failure(network.error());
  const bool v6 = network->v6;
  const int bits = bitsOf(v6);
  const int hostBits = bits - network->prefix;
  const U128 mask = maskOf(network->prefix, bits);
  const U128 wildcard = maskOf(bits, bits) ^ mask;
  const U128 last = network->base | wildcard;
  // Ends that are no hosts: network and broadcast (IPv4), the Subnet-Router anycast (IPv6),
  // except on the two smallest networks.
  const bool ends = hostBits >= 2;
  const U128 firstHost = ends ? network->base + 1 : network->base;
  // IPv6 has no broadcast address, so its last address is a host. An IPv4 /24 runs from .1 to
  // .254, which is 256 - 2 = 254 hosts.
  const U128 lastHost = ends && !v6 ? last - 1 : last;
  const U128 excluded = ends ? (v6 ? 1 : 2) : 0;
  // For ::/0 the shift would be undefined; 2^128 less the one excluded address is exactly the
  // all-ones value.
  const std::string hosts =
      hostBits == 128 ? decimal(~U128{0}) : decimal((U128{1} << hostBits) - excluded);

  std::vector<Row> lines = {
      {"网络地址:", addressText(v6, network->base)},
      {"CIDR:", addressText(v6, network->base) + "/" + std::to_string(network->prefix)},
      {"子网掩码:", addressText(v6, mask)},
      {"通配符掩码:", addressText(v6, wildcard)},
  };
  if (!v6) lines.push_back({"广播地址:", ends ? addressText(v6, last) : "无"});
  lines.push_back({"第一个可用地址:", addressText(v6, firstHost)});
  lines.push_back({"最后一个可用地址:", addressText(v6, lastHost)});
  lines.push_back({"地址总数:", powerOfTwo(hostBits)});
  lines.push_back({"可用主机数:", hosts});

  if (const std::string_view checked = trimWhitespace(address); !checked.empty()) {
    const std::optional<Address> member = addressOf(checked);
    if (!member) return failure("无法识别的 IP 地址: " + std::string(checked));
    // Must come before the comparison, because an IPv4 number could equal a small IPv6 one.
    if (member->v6 != v6) return failure("要检查的地址与网段不是同一版本的 IP");
    const bool inside = (member->value & mask) == network->base;
    lines.push_back({std::string(checked) + ":", inside ? "属于该网段" : "不属于该网段"});
  }

  if (const std::string_view length = trimWhitespace(split); !length.empty()) {
    // Tested first, since the range in the message below would otherwise start past its end, at
    // /33 for IPv4.
    if (network->prefix == bits) return failure("单个地址无法再划分子网");
    const std::optional<int> prefix = prefixOf(length, bits);
    if (!prefix || *prefix <= network->prefix) {
      return failure("划分的前缀长度必须在 /" + std::to_string(network->prefix + 1) + " 到 /" +
                     std::to_string(bits) + " 之间");
    }
    const int splitBits = *prefix - network->prefix;
    lines.push_back({"子网数量:", powerOfTwo(splitBits)});
    // Splitting a /24 into /26 uses 2 bits: 4 subnets, 64 addresses apart, at .0, .64, .128 and
    // .192. The new prefix is at least 1 here, so the shift stays below 128.
    const U128 step = U128{1} << (bits - *prefix);
    // Compares exponents because the count itself can reach 2^128. The bit width of 256 is 9, so
    // up to 8 split bits, 256 subnets, are listed in full.
    const bool all = splitBits < static_cast<int>(std::bit_width(kMaxListedSubnets));
    const std::size_t listed = all ? std::size_t{1} << splitBits : kMaxListedSubnets;
    for (std::size_t i = 0; i < listed; ++i) {
      lines.push_back({"子网 " + std::to_string(i + 1) + ":",
                       addressText(v6, network->base + i * step) + "/" + std::to_string(*prefix)});
    }
    if (!all) lines.push_back({"", "仅列出前 " + std::to_string(listed) + " 个子网"});
  }
  return lines;
}

}  // namespace quillbarn
