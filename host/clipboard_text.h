#pragma once

#include <string>
#include <string_view>

namespace quillbarn {

// `wtf8` as valid UTF-8 for the system clipboard: each lone surrogate (its three-byte form, lead
// byte 0xED then 0xA0..0xBF) becomes U+FFFD; everything else is kept byte for byte.
std::string clipboardUtf8(std::string_view wtf8);

}  // namespace quillbarn
