#pragma once

#include <array>
#include <cstring>
#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// Gathers many small pieces of output and hands them to a sink in large chunks: the escapers
// write a few bytes per character, and a call through the sink for each would cost more than
// the escaping itself.
class ChunkWriter {
 public:
  explicit ChunkWriter(TextSink& sink) : sink_(sink) {}
  ChunkWriter(const ChunkWriter&) = delete;
  ChunkWriter& operator=(const ChunkWriter&) = delete;
  ~ChunkWriter() { flush(); }

  void append(std::string_view text) {
    if (text.size() > buffer_.size() - used_) {
      flush();
      if (text.size() >= buffer_.size() / 2) {
        sink_.write(text);  // long runs go straight through, uncopied
        return;
      }
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }

  // Room for `bytes` (at most kReserveLimit) bytes; write them, then commit().
  char* reserve(std::size_t bytes) {
    if (bytes > buffer_.size() - used_) flush();
    return buffer_.data() + used_;
  }
  void commit(std::size_t bytes) { used_ += bytes; }

  void flush() {
    if (used_ == 0) return;
    sink_.write(std::string_view(buffer_.data(), used_));
    used_ = 0;
  }

  static constexpr std::size_t kReserveLimit = 1 << 16;

 private:
  TextSink& sink_;
  std::array<char, kReserveLimit> buffer_;
  std::size_t used_ = 0;
};

}  // namespace quillbarn
