#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

enum class CaseMode { kUpper, kLower, kTitle, kCamel, kSnake };

// The mode named by its key ("upper", "lower", "title", "camel", "snake"); the message naming
// the keys for any other.
Expected<CaseMode> caseModeNamed(std::string_view key);

// Pieces of about this many bytes are converted at a time, so that converting a text takes little
// more memory than the text and its result.
inline constexpr std::size_t kCasePieceBytes = std::size_t{1} << 20;

// Writes WTF-8 text to `out` in the letter-case style of `mode`. Upper and lower case follow
// Unicode's default full case mappings without locale tailoring; title, camel and snake see only
// ASCII letters, digits and the underscore as word characters. The text is converted in pieces
// of about `pieceBytes`, each ending between two characters that no rule looks across (so a final
// sigma keeps its context); the result is the same for every piece size.
void convertCase(std::string_view text, CaseMode mode, TextSink& out,
                 std::size_t pieceBytes = kCasePieceBytes);

}  // namespace quillbarn
