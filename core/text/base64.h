#pragma once

// The Base64 rules that every tool shares: the standard alphabet (RFC 4648 section 4) with "="
// padding and no line breaks for encoding, and forgiving decoding: ASCII white space (tab, line
// feed, form feed, carriage return, space) is skipped, padding is optional but, where it stands,
// must complete a group of four, and leftover bits at the end are dropped.

#include <optional>
#include <string>
#include <string_view>

namespace quillbarn {

std::string encodeBase64(std::string_view bytes);

// The bytes `text` stands for, or nullopt when it is not Base64 by the forgiving rules.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace quillbarn
