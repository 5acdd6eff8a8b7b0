#pragma once

#include <algorithm>
#include <vector>

#include "tools/generators/secure_random.h"

namespace quillbarn {

// Hands out the bytes it was given, in order, and zeros after them.
class ScriptedBytes final : public RandomBytes {
 public:
  explicit ScriptedBytes(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

  Expected<> fill(std::span<unsigned char> out) override {
    for (unsigned char& byte : out) byte = next_ < bytes_.size() ? bytes_[next_++] : 0;
    return {};
  }

 private:
  std::vector<unsigned char> bytes_;
  std::size_t next_ = 0;
};

}  // namespace quillbarn
