#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quillbarn {

// The bytes of one message between the host and its worker: held inline for a small message, or
// as a read-only mapping of the shared-memory file that carried a large one, so a large text is
// written once by its sender and read in place by its receiver. Always followed by a NUL byte,
// so a text in it can go to a C API as it is.
class SharedPayload {
 public:
  SharedPayload() = default;
  explicit SharedPayload(std::string inline_bytes);
  // Maps `size` bytes of the shared-memory file `fd`; empty (and failed()) when it cannot.
  static SharedPayload mapped(int fd, std::size_t size);
  SharedPayload(SharedPayload&& other) noexcept;
  SharedPayload& operator=(SharedPayload&& other) noexcept;
  SharedPayload(const SharedPayload&) = delete;
  SharedPayload& operator=(const SharedPayload&) = delete;
  ~SharedPayload();

  std::string_view view() const { return {data_, size_}; }
  bool failed() const { return failed_; }

 private:
  void release();

  std::string inline_;
  const char* data_ = "";
  std::size_t size_ = 0;
  void* mapping_ = nullptr;
  std::size_t mappingSize_ = 0;
  bool failed_ = false;
};

// A new shared-memory file holding `parts` one after another and a NUL byte; -1 when it cannot
// be made (no memory).
int sharedMemoryHolding(std::span<const std::string_view> parts);

}  // namespace quillbarn
