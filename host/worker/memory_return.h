#pragma once

#include <cstddef>

namespace quillbarn {

// After work on this many bytes, gives the memory the allocator still holds back to the system,
// on a thread of its own: freed memory otherwise stays with the process at its peak.
void returnMemoryAfterLargeWork(std::size_t bytes);

}  // namespace quillbarn
