#pragma once

#include <cstddef>

namespace quillbarn {

// Asks the system to back a large buffer with huge pages where it can: a large tape is touched
// once from end to end, and taking it 2 MiB at a time instead of 4 KiB saves most of the cost
// of its page faults. A hint only; does nothing where the system has no such thing.
void adviseHugePages(void* data, std::size_t bytes);

}  // namespace quillbarn
