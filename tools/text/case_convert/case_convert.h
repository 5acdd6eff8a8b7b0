#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace quillbarn {

enum class CaseMode { kUpper, kLower, kTitle, kCamel, kSnake };

// The mode named by its key ("upper", "lower", "title", "camel", "snake"); the message naming
// the keys for any other.
Expected<CaseMode> caseModeNamed(std::string_view key);

// Rewrites WTF-8 text in the letter-case style of `mode`. Upper and lower case follow Unicode's
// default full case mappings without locale tailoring; title, camel and snake see only ASCII
// letters, digits and the underscore as word characters.
std::string convertCase(std::string_view text, CaseMode mode);

}  // namespace quillbarn
