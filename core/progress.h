#pragma once

// How far a long operation has got, for a face that can show it: the operation reports as it
// goes, and nothing happens unless a listener is set (the window's worker sets one; the CLI and
// the tests do not).

#include <cstdint>

namespace quillbarn {

using ProgressListener = void (*)(std::uint64_t done, std::uint64_t total);

void listenToProgress(ProgressListener listener);

// `done` of `total` steps are done. Cheap enough to call once a row.
void reportProgress(std::uint64_t done, std::uint64_t total);

}  // namespace quillbarn
