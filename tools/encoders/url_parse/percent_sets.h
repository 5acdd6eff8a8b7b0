#pragma once

// The percent-encode sets of the URL Standard, and its percent-encoding and -decoding of bytes.

#include <bitset>
#include <string>
#include <string_view>

namespace quillbarn {

// The ASCII bytes of a set; every byte from 0x80 up is in every set.
using PercentEncodeSet = std::bitset<128>;

// C0 controls (and, as every set, whatever is above U+007E).
extern const PercentEncodeSet kC0ControlSet;
extern const PercentEncodeSet kFragmentSet;
extern const PercentEncodeSet kQuerySet;
extern const PercentEncodeSet kSpecialQuerySet;
extern const PercentEncodeSet kPathSet;
extern const PercentEncodeSet kUserinfoSet;
extern const PercentEncodeSet kFormUrlencodedSet;

inline bool inSet(unsigned char byte, const PercentEncodeSet& set) {
  return byte >= 0x80 || set[byte];
}

// Appends `utf8` to `out`, each byte in `set` as "%" and two upper-case hex digits; with
// `spaceAsPlus` a space becomes "+".
void percentEncode(std::string_view utf8, const PercentEncodeSet& set, std::string& out,
                   bool spaceAsPlus = false);

// The bytes of `text` with every "%" and two hex digits replaced by that byte; any other "%"
// stays as it is.
std::string percentDecode(std::string_view text);

// The WHATWG Encoding Standard's "UTF-8 decode without BOM": each maximal ill-formed
// subsequence becomes U+FFFD, and a leading byte-order mark stays.
std::string decodeUtf8WithoutBom(std::string_view bytes);

}  // namespace quillbarn
