#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "core/failure.h"

namespace quillbarn {

// Where random bytes come from, so that the generators can be tested with bytes of their choice.
class RandomBytes {
 public:
  virtual ~RandomBytes() = default;
  virtual Expected<> fill(std::span<unsigned char> bytes) = 0;
  Expected<unsigned char> next();

 private:
  // Drawn in blocks: asking the secure source for one byte at a time costs far more than the byte.
  std::array<unsigned char, 4096> block_{};
  std::size_t used_ = block_.size();
};

// The platform's cryptographically secure source, the kernel's (getrandom, which waits until it
// is seeded). Fails with the user's message in the unlikely case that it cannot be read.
class SecureRandom final : public RandomBytes {
 public:
  Expected<> fill(std::span<unsigned char> bytes) override;
};

}  // namespace quillbarn
