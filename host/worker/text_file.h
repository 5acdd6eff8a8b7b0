#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

inline constexpr std::string_view kNotTextFile = "这不是文本文件";
inline constexpr std::string_view kUnknownEncoding = "无法识别文件的文本编码";

// A file's bytes as the UTF-8 text a field takes: UTF-8 (its byte-order mark dropped), UTF-16
// with a byte-order mark, or GB18030 when ICU's detection is confident of it. A NUL byte in the
// first 8 KiB of anything but UTF-16 marks a binary file.
Expected<std::string> decodeTextFile(std::string_view bytes);

// The same without a copy of UTF-8: a view into `bytes`, or else into `decoded`, which it fills.
Expected<std::string_view> fileText(std::string_view bytes, std::string& decoded);

}  // namespace quillbarn
