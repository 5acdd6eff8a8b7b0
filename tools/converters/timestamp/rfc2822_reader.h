#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbarn {

// Reads an Internet Message Format date (RFC 2822 / RFC 5322, and RFC 1123 as HTTP writes it),
// without surrounding white space, as seconds since 1970-01-01Z: an optional weekday and comma,
// day, English month abbreviation, year, HH:mm[:ss] and a zone (±hhmm, UT, GMT, Z or a North
// American zone name such as EST). Two- and three-digit years are read as the obsolete syntax
// says (00 to 49 are 2000 to 2049, others add 1900); without a zone the time is local.
std::optional<std::int64_t> readRfc2822Date(std::string_view text);

}  // namespace quillbarn
