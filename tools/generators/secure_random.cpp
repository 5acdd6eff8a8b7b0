#include "tools/generators/secure_random.h"

#include <sys/random.h>

#include <cerrno>

namespace quillbarn {

Expected<unsigned char> RandomBytes::next() {
  if (used_ == block_.size()) {
    if (Expected<> filled = fill(block_); !filled) return failure(filled.error());
    used_ = 0;
  }
  return block_[used_++];
}

Expected<> SecureRandom::fill(std::span<unsigned char> bytes) {
  while (!bytes.empty()) {
    const ssize_t drawn = getrandom(bytes.data(), bytes.size(), 0);
    if (drawn < 0 && errno == EINTR) continue;
    if (drawn <= 0) return failure("无法取得安全随机数");
    bytes = bytes.subspan(static_cast<std::size_t>(drawn));
  }
  return {};
}

}  // namespace quillbarn
