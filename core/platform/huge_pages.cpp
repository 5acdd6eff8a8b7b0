/*
 * Trims a buffer to the whole 2 MiB pages inside it and advises Linux to use huge pages there; on
 * other systems the function is empty.
 */
#include "core/platform/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillbarn {

void adviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t alignedBegin = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t alignedEnd = (begin + bytes) & ~(kHugePage - 1);
  // A buffer from 1 to 3 MiB holds no whole page: both bounds become 2 MiB.
  if (alignedEnd > alignedBegin) {
    madvise(reinterpret_cast<void*>(alignedBegin), alignedEnd - alignedBegin, MADV_HUGEPAGE);
  }
#endif
}

}  // namespace quillbarn
