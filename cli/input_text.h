#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillbarn {

// The whole text of a file or a stream, read once into memory. Every source goes through the
// same reading: a file is read, not mapped, so one that shrinks while it is read (a rotated log)
// yields what was there instead of a crash; and a source that never ends (/dev/zero, a stream
// that runs on) stops at kMaxInputBytes with a message instead of exhausting memory.
class InputText {
 public:
  // Largest input read by default: as much as any tool accepts.
  static constexpr std::size_t kMaxInputBytes = 0xFFFFFFFFu;

  explicit InputText(std::size_t maxBytes = kMaxInputBytes) : maxBytes_(maxBytes) {}

  // Reads the file at `path`; on failure returns false and sets `message`.
  bool readFile(const std::string& path, std::string& message);
  // Reads `stream` to its end; on failure returns false and sets `message`.
  bool readStream(std::FILE* stream, std::string& message);

  std::string_view text() const { return {data_.get(), size_}; }

 private:
  struct Free {
    void operator()(char* data) const { std::free(data); }
  };

  // Reads `descriptor` to its end; `source` names it in messages.
  bool readDescriptor(int descriptor, const std::string& source, std::string& message);

  std::size_t maxBytes_;
  std::unique_ptr<char, Free> data_;
  std::size_t size_ = 0;
};

// Reads the file at `path`, or `stream` when `path` is "-", handing it to `consume` in chunks as
// it comes, so that a source of any size costs one buffer (a digest needs no more). On failure
// returns false and sets `message`, as InputText does.
bool readInChunks(const std::string& path, std::FILE* stream,
                  const std::function<void(std::string_view)>& consume, std::string& message);

}  // namespace quillbarn
