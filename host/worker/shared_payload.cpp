/*
 * Gives the bytes of a message one pointer and length, whether they lie in an owned string or in
 * mapped shared memory. The sending side, sharedMemoryHolding, writes the parts and a NUL, then
 * seals the file; the receiving side, SharedPayload::mapped, maps it only after checking size and
 * seals. A payload that holds a mapping owns it, and unmaps it when destroyed or assigned over.
 */
#include "shared_payload.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace quillbarn {

SharedPayload::SharedPayload(std::string inline_bytes) : inline_(std::move(inline_bytes)) {
  data_ = inline_.c_str();
  size_ = inline_.size();
}

SharedPayload SharedPayload::mapped(int fd, std::size_t size) {
  SharedPayload payload;
  // The sender may not be trusted: a file it could still shrink would end the reader with SIGBUS,
  // so only a sealed file of the announced size is read.
  struct stat status {};
  constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_WRITE;
  // The file is one byte longer than the announced text, for its NUL: a text of 3 bytes needs a
  // file of 4.
  const bool sound = fstat(fd, &status) == 0 && status.st_size >= 0 &&
                     static_cast<std::size_t>(status.st_size) == size + 1 &&
                     (fcntl(fd, F_GET_SEALS) & kSeals) == kSeals;
  void* mapping =
      sound ? mmap(nullptr, size + 1, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0) : MAP_FAILED;
  if (mapping == MAP_FAILED) {
    payload.failed_ = true;
    return payload;
  }
  payload.mapping_ = mapping;
  payload.mappingSize_ = size + 1;
  payload.data_ = static_cast<const char*>(mapping);
  payload.size_ = size;
  return payload;
}

SharedPayload::SharedPayload(SharedPayload&& other) noexcept { *this = std::move(other); }

SharedPayload& SharedPayload::operator=(SharedPayload&& other) noexcept {
  if (this == &other) return *this;
  release();
  // Read before mapping_ is exchanged below, which leaves it null in either case.
  const bool wasInline = other.mapping_ == nullptr;
  inline_ = std::move(other.inline_);
  mapping_ = std::exchange(other.mapping_, nullptr);
  mappingSize_ = std::exchange(other.mappingSize_, 0);
  size_ = std::exchange(other.size_, 0);
  failed_ = std::exchange(other.failed_, false);
  // A short string keeps its bytes inside the object, so the pointer is taken anew from this
  // object's string.
  data_ = wasInline ? inline_.c_str() : static_cast<const char*>(mapping_);
  other.inline_.clear();
  other.data_ = "";
  return *this;
}

SharedPayload::~SharedPayload() { release(); }

void SharedPayload::release() {
  if (mapping_) munmap(mapping_, mappingSize_);
  mapping_ = nullptr;
}

int sharedMemoryHolding(std::span<const std::string_view> parts) {
  std::size_t size = 1;
  for (std::string_view part : parts) size += part.size();
  const int fd = memfd_create("quillbarn-payload", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return -1;
  void* mapping = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(size)) == 0) {
    mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
  }
  if (mapping == MAP_FAILED) {
    close(fd);
    return -1;
  }
  char* at = static_cast<char*>(mapping);
  for (std::string_view part : parts) {
    if (!part.empty()) std::memcpy(at, part.data(), part.size());
    at += part.size();
  }
  *at = '\0';
  // F_SEAL_WRITE is refused while a writable shared mapping exists, so the mapping goes before the
  // seals are added.
  munmap(mapping, size);
  if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace quillbarn
