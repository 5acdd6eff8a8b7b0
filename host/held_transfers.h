#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace quillbarn {

// What the host holds for the page between two requests of one transfer, by a number it hands
// out. A page that stops half way (it was reloaded) never comes back for its bytes, so only the
// newest few transfers are kept. Used on the main thread only.
template <typename Held>
class HeldTransfers {
 public:
  std::uint64_t add(Held held) {
    if (held_.size() == kKept) held_.erase(held_.begin());
    held_.emplace(++lastId_, std::move(held));
    return lastId_;
  }

  // Null when `id` was never handed out or is gone.
  Held* find(std::uint64_t id) {
    const auto found = held_.find(id);
    return found == held_.end() ? nullptr : &found->second;
  }

  void remove(std::uint64_t id) { held_.erase(id); }

 private:
  static constexpr std::size_t kKept = 8;
  std::map<std::uint64_t, Held> held_;
  std::uint64_t lastId_ = 0;
};

}  // namespace quillbarn
