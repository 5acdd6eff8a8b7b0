#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quillbarn {

// Channel values as read from a colour text; a signed pair such as "-1" reads below 0.
using ChannelValues = std::array<int, 3>;

// Reads a colour typed as hexadecimal text (WTF-8): the first "#" is removed wherever it
// stands, six UTF-16 code units must remain, and each pair of them is read the forgiving way
// a hexadecimal number is read from its start (leading white space, a sign, a "0x" prefix,
// digits up to the first other character). nullopt when the length is wrong or a pair holds
// no digit.
std::optional<ChannelValues> readHexColour(std::string_view text);

}  // namespace quillbarn
