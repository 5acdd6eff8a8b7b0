#include "tools/generators/secure_random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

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
    const std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
    if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
      return failure("无法取得安全随机数");
    }
    bytes = bytes.subspan(chunk);
  }
  return {};
}

}  // namespace quillbarn
