#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillbarn {

struct CodePoint {
  std::uint32_t value;
  std::size_t length;  // bytes taken from the text
};

// The code point that starts at byte `at` of WTF-8 text (a lone surrogate is one code point).
// A byte that starts no well-formed sequence, as a file given to quillbarn-cli may hold, is taken
// alone as U+FFFD.
CodePoint codePointAt(std::string_view text, std::size_t at);

// WTF-8 text as UTF-16 code units, a lone surrogate kept as its unit.
std::u16string wtf8ToUtf16(std::string_view text);

// UTF-16 code units as WTF-8, a lone surrogate kept in its three-byte form.
std::string utf16ToWtf8(std::u16string_view units);

}  // namespace quillbarn
