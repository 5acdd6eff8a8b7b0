#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/text/utf8.h"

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
    if (used_ >= kBuffer) checkWholeCharacters();
  }
  void add(char byte) {
    *room() = byte;
    commit(1);
  }

  bool valid() {
    checkWholeCharacters();
    return valid_ && isValidUtf8(std::string_view(buffer_.data(), used_));
  }

 private:
  static constexpr std::size_t kBuffer = 4096;

  // Checks the buffer up to the last byte that starts a character (a sequence cut there is
  // completed by what comes later) and keeps the rest.
  void checkWholeCharacters() {
    std::size_t cut = used_;
    for (std::size_t back = 1; back <= 4 && back <= used_; ++back) {
      if ((static_cast<unsigned char>(buffer_[used_ - back]) & 0xC0) != 0x80) {
        cut = used_ - back;
        break;
      }
    }
    valid_ = valid_ && isValidUtf8(std::string_view(buffer_.data(), cut));
    std::memmove(buffer_.data(), buffer_.data() + cut, used_ - cut);
    used_ -= cut;
  }

  std::array<char, kBuffer + kSlack> buffer_;
  std::size_t used_ = 0;
  bool valid_ = true;
};

}  // namespace quillbarn
