#pragma once

// Shared checks of the formatter fuzz targets: an operation never crashes, and what it writes,
// handed to it again, comes back unchanged.

#include <cstdlib>
#include <string_view>

#include "core/command.h"
#include "core/text/text_sink.h"

namespace quillbarn {

inline void expectStableRewrite(TextOperation operation, std::string_view text) {
  StringSink once;
  if (!operation(text, once) || once.text.empty()) return;
  StringSink twice;
  if (!operation(once.text, twice)) std::abort();
  if (twice.text != once.text) std::abort();
}

}  // namespace quillbarn
