#pragma once

// Base64 of texts, as both Base64 tools read and write it: the UTF-8 bytes of the text, written
// to a sink piece by piece, so that a long text never needs a second copy in memory.

#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// Writes the Base64 of `bytes`, whatever they are, piece by piece.
void writeBase64(std::string_view bytes, TextSink& out);

// Writes the Base64 of the UTF-8 form of `text` (WTF-8). False, having written nothing, when the
// text holds a lone surrogate and so has no UTF-8 form.
bool writeBase64OfText(std::string_view text, TextSink& out);

// Writes the text whose UTF-8 bytes the forgiving Base64 `base64` stands for. False, having
// written nothing, when it is not Base64 or the bytes are not strict UTF-8.
bool writeTextOfBase64(std::string_view base64, TextSink& out);

}  // namespace quillbarn
