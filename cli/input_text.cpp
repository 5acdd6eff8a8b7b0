#include "cli/input_text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillbarn {
namespace {

bool appendAll(std::FILE* stream, std::string& text) {
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
  return !std::ferror(stream);
}

}  // namespace

InputText::~InputText() {
  if (mapped_ != nullptr) munmap(mapped_, mappedSize_);
}

bool InputText::readStream(std::FILE* stream, std::string& message) {
  if (appendAll(stream, read_)) return true;
  message = "无法读取标准输入";
  return false;
}

bool InputText::readFile(const std::string& path, std::string& message) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    message = "无法打开文件 " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    void* mapping = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ,
                         MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (mapping != MAP_FAILED) {
      close(descriptor);
      mapped_ = static_cast<char*>(mapping);
      mappedSize_ = static_cast<std::size_t>(status.st_size);
      return true;
    }
  }
  // Pipes, devices and files that cannot be mapped are read instead.
  std::FILE* stream = fdopen(descriptor, "rb");
  if (stream == nullptr) {
    close(descriptor);
    message = "无法读取文件 " + path;
    return false;
  }
  const bool ok = appendAll(stream, read_);
  std::fclose(stream);
  if (!ok) message = "无法读取文件 " + path + ": " + std::strerror(errno);
  return ok;
}

}  // namespace quillbarn
