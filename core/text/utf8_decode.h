#pragma once

#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// Decodes bytes by the WHATWG Encoding Standard's "UTF-8 decode", which never fails: a leading
// byte-order mark is dropped and each maximal ill-formed subsequence becomes U+FFFD. Writes the
// text to `out` as UTF-8, in runs.
void decodeUtf8Lossy(std::string_view bytes, TextSink& out);

}  // namespace quillbarn
