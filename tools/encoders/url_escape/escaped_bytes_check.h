#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/text/utf8.h"
#include "core/text/utf8_joiner.h"

namespace quillbarn {

// Escaped bytes from 0x80 up must form UTF-8 sequences of escapes that follow one another
// directly ("%E4%B8%AD"). The decoders hand over the value of every escape, and a space after
// each run of touching escapes: the rule holds exactly when all of that is UTF-8, which is
// checked a buffer at a time.
class EscapedBytesCheck {
 public:
  static constexpr std::size_t kSlack = 64;  // bytes room() always offers

  char* room() { return buffer_.data() + used_; }
  void commit(std::size_t bytes) {
    used_ += bytes;
    if (used_ >= kBuffer) checkBuffer();
  }
  void add(char byte) {
    *room() = byte;
    commit(1);
  }

  bool valid() {
    checkBuffer();
    joiner_.finish([this](std::string_view run) { checkRun(run); });
    return valid_;
  }

 private:
  static constexpr std::size_t kBuffer = 4096;

  // The joiner holds back a character cut by the end of the buffer, so each run it hands on is
  // checked by itself with the result the whole would give.
  void checkBuffer() {
    joiner_.add(std::string_view(buffer_.data(), used_),
                [this](std::string_view run) { checkRun(run); });
    used_ = 0;
  }
  void checkRun(std::string_view run) { valid_ = valid_ && isValidUtf8(run); }

  std::array<char, kBuffer + kSlack> buffer_;
  std::size_t used_ = 0;
  Utf8Joiner joiner_;
  bool valid_ = true;
};

}  // namespace quillbarn
