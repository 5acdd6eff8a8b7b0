#pragma once

#include <string>
#include <string_view>

namespace quillbarn {

// WTF-8 text as UTF-16 code units, a lone surrogate kept as its unit.
std::u16string wtf8ToUtf16(std::string_view text);

// UTF-16 code units as WTF-8, a lone surrogate kept in its three-byte form.
std::string utf16ToWtf8(std::u16string_view units);

}  // namespace quillbarn
