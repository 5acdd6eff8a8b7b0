#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace quillbarn {

// Shared between the host and one worker: how far the worker's command has got, in thousandths,
// written by the worker and read by the host whenever the page asks.
struct ProgressPage {
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::atomic<std::uint32_t> thousandths{kNone};

  void clear() { thousandths.store(kNone, std::memory_order_relaxed); }

  void store(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return;
    const std::uint64_t part = done >= total ? 1000 : done * 1000 / total;
    thousandths.store(static_cast<std::uint32_t>(part), std::memory_order_relaxed);
  }

  // Nothing until the command has reported. The worker is not trusted, so the number is bounded.
  std::optional<std::uint32_t> read() const {
    const std::uint32_t part = thousandths.load(std::memory_order_relaxed);
    if (part == kNone) return std::nullopt;
    return part > 1000 ? 1000 : part;
  }
};

}  // namespace quillbarn
