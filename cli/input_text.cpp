/*
 * Reads files and streams through plain read calls on their descriptors, in two ways: InputText
 * gathers the whole source in one growing buffer, and readInChunks hands pieces to a callback from
 * one reused buffer. Both retry reads interrupted by a signal and report failure as false with a
 * message. Stdio's own buffer is bypassed, so nothing may have been read from the stream through
 * stdio beforehand.
 */
#include "cli/input_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/platform/huge_pages.h"

namespace quillbarn {
namespace {

constexpr std::size_t kFirstCapacity = std::size_t{1} << 20;
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

bool consumeDescriptor(int descriptor, const std::string& source,
                       const std::function<void(std::string_view)>& consume, std::string& message) {
  // Plain new leaves the bytes unset; make_unique would zero them first.
  std::unique_ptr<char[]> buffer(new char[kChunkBytes]);
  for (;;) {
    const ssize_t got = read(descriptor, buffer.get(), kChunkBytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      message = "无法读取" + source + ": " + std::strerror(errno);
      return false;
    }
    if (got == 0) return true;
    // The view holds only during this call, since the next read overwrites the buffer. Pieces may
    // end in the middle of a character.
    consume(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

bool InputText::readStream(std::FILE* stream, std::string& message) {
  const int descriptor = fileno(stream);
  if (descriptor < 0) {
    message = "无法读取标准输入";
    return false;
  }
  return readDescriptor(descriptor, "标准输入", message);
}

bool InputText::readFile(const std::string& path, std::string& message) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    message = "无法打开文件 " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool read = readDescriptor(descriptor, "文件 " + path, message);
  close(descriptor);
  return read;
}

bool InputText::readDescriptor(int descriptor, const std::string& source, std::string& message) {
  // A regular file tells its size, so it is read into a buffer of the right size at once; one
  // byte more shows whether it grew meanwhile.
  std::size_t capacity = std::min(kFirstCapacity, maxBytes_ + 1);
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    // With a limit of 100, a 40-byte file gets 41 bytes and a 500-byte one gets 101. A file that
    // reports size 0, as many under /proc do, starts at 1 and grows by doubling.
    capacity = static_cast<std::size_t>(
        std::min<off_t>(status.st_size, static_cast<off_t>(maxBytes_)) + 1);
  }
  std::size_t size = 0;
  char* data = nullptr;
  // Until the end the block belongs to the raw pointer, so failures inside the loop leave through
  // here. An earlier text in data_ is untouched.
  const auto give_up = [&](std::string text) {
    std::free(data);
    message = std::move(text);
    return false;
  };
  for (;;) {
    if (size == capacity || data == nullptr) {
      // Only an input over the limit fills the extra byte. This must be tested before growing:
      // capacity could not rise further, and a read of zero bytes would look like the end.
      if (size == maxBytes_ + 1) {
        return give_up("输入超过 " + std::to_string(maxBytes_) + " 字节");
      }
      if (data != nullptr) capacity = std::min(capacity * 2, maxBytes_ + 1);
      // Kept in a separate pointer because a failed realloc leaves the old block allocated, for
      // give_up to free.
      char* grown = static_cast<char*>(std::realloc(data, capacity));
      if (grown == nullptr) return give_up("内存不足，无法读取" + source);
      data = grown;
      // A large input is touched once from end to end: 2 MiB pages spare most page faults.
      adviseHugePages(data + size, capacity - size);
    }
    const ssize_t got = read(descriptor, data + size, capacity - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return give_up("无法读取" + source + ": " + std::strerror(errno));
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  // Frees any earlier text, which ends the views taken of it.
  data_.reset(data);
  size_ = size;
  return true;
}

bool readInChunks(const std::string& path, std::FILE* stream,
                  const std::function<void(std::string_view)>& consume, std::string& message) {
  if (path == "-") {
    const int descriptor = fileno(stream);
    if (descriptor < 0) {
      message = "无法读取标准输入";
      return false;
    }
    return consumeDescriptor(descriptor, "标准输入", consume, message);
  }
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    message = "无法打开文件 " + path + ": " + std::strerror(errno);
    return false;
  }
  // `consume` may throw; the file is closed all the same.
  const struct Closer {
    int descriptor;
    ~Closer() { close(descriptor); }
  } closer{descriptor};
  return consumeDescriptor(descriptor, "文件 " + path, consume, message);
}

}  // namespace quillbarn
