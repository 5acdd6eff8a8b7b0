#pragma once

#include <cstdint>
#include <string_view>

namespace quillbarn {

// The seven figures of a text, each counted in UTF-16 code units (a character outside the Basic
// Multilingual Plane counts twice wherever it counts).
struct TextStats {
  std::uint64_t characters = 0;     // every code unit
  std::uint64_t nonWhitespace = 0;  // code units that are not white space
  std::uint64_t words = 0;          // maximal runs of code units that are not white space
  std::uint64_t lines = 0;          // 0 for the empty text, else line feeds + 1
  std::uint64_t chinese = 0;        // code units U+4E00 to U+9FFF
  std::uint64_t digits = 0;         // ASCII digits
  std::uint64_t others = 0;  // neither ASCII word characters, white space nor Chinese characters
  bool operator==(const TextStats&) const = default;
};

// Counts the figures of WTF-8 text. A byte that starts no well-formed sequence (only a file read
// by quillbarn-cli can hold one) counts as one character of the last class, as U+FFFD would.
TextStats countTextStats(std::string_view text);

}  // namespace quillbarn
