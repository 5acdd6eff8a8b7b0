#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "GZip 压缩/解压", 压缩: the text's UTF-8 bytes (a lone surrogate as U+FFFD) as one GZip member,
// shown in Base64.
Expected<> compressGzipText(std::string_view input, TextSink& out);

// "GZip 压缩/解压", 解压: Base64 (forgiving) of one or more GZip members back to their text,
// which must be UTF-8.
Expected<> decompressGzipText(std::string_view input, TextSink& out);

}  // namespace quillbarn
