/*
 * Trims the heap after work of 1 MiB or more, on a detached thread so the caller does not wait.
 */
#include "memory_return.h"

#include <malloc.h>

#include <thread>

namespace quillbarn {

namespace {

constexpr std::size_t kLargeWork = std::size_t{1} << 20;

}  // namespace

void returnMemoryAfterLargeWork(std::size_t bytes) {
  if (bytes < kLargeWork) return;
  std::thread([] { malloc_trim(0); }).detach();
}

}  // namespace quillbarn
