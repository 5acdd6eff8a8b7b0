/*
 * Keeps one listener for the whole process and calls it directly on the thread that reports.
 */
#include "core/progress.h"

#include <atomic>

namespace quillbarn {

namespace {

std::atomic<ProgressListener> listening{nullptr};

}  // namespace

void listenToProgress(ProgressListener listener) { listening = listener; }

void reportProgress(std::uint64_t done, std::uint64_t total) {
  // The pointer is loaded once, so the one tested is the one called even if another thread changes
  // the listener in between.
  if (const ProgressListener listener = listening.load(std::memory_order_relaxed)) {
    listener(done, total);
  }
}

}  // namespace quillbarn
