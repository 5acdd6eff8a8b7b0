#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// The text's code points in reverse order: a surrogate pair stays one code point, a lone
// surrogate is one, and combining sequences are not kept together. Never fails.
Expected<> reverseText(std::string_view text, TextSink& out);

}  // namespace quillbarn
