#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quillbarn {

// The whole text of a file or a stream, read once. A regular file is mapped into memory rather
// than copied, so a large input costs no second copy.
class InputText {
 public:
  InputText() = default;
  InputText(const InputText&) = delete;
  InputText& operator=(const InputText&) = delete;
  ~InputText();

  // Reads the file at `path`; on failure returns false and sets `message`.
  bool readFile(const std::string& path, std::string& message);
  // Reads `stream` to its end; on failure returns false and sets `message`.
  bool readStream(std::FILE* stream, std::string& message);

  std::string_view text() const { return mapped_ ? std::string_view(mapped_, mappedSize_) : read_; }

 private:
  std::string read_;
  char* mapped_ = nullptr;
  std::size_t mappedSize_ = 0;
};

}  // namespace quillbarn
