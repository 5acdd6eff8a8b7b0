/*
 * Keeps one descriptor, or -1 for none, and hands it on by moving, so that a single owner closes
 * it.
 */
#pragma once

#include <unistd.h>

namespace quillbarn {

// An open file descriptor, closed with its owner.
class OwnedDescriptor {
 public:
  OwnedDescriptor() = default;
  explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
  OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
  }
  OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
    // Moving onto itself would otherwise close the descriptor and then forget it.
    if (this != &other) {
      if (descriptor_ >= 0) close(descriptor_);
      descriptor_ = other.descriptor_;
      other.descriptor_ = -1;
    }
    return *this;
  }
  ~OwnedDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  // Lends the number only; closing it stays with this object.
  int get() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

}  // namespace quillbarn
