#pragma once

#include <openssl/crypto.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// Overwrites the whole buffer of `text`, spare capacity included, so nothing of a secret that
// was held in it stays behind when the memory is freed or reused.
inline void wipe(std::string& text) {
  OPENSSL_cleanse(text.data(), text.capacity());
  text.clear();
}

// A key, password or plaintext: text whose buffer is wiped when it goes. Growing it moves the
// text to a larger buffer and wipes the old one, so no copy is left behind on the heap.
class SecretString {
 public:
  SecretString() = default;
  // Takes over `text` and wipes what a short text leaves in the moved-from string's own buffer.
  explicit SecretString(std::string&& text) : text_(std::move(text)) { wipe(text); }
  explicit SecretString(std::string_view text) { append(text); }
  SecretString(SecretString&& other) noexcept : text_(std::move(other.text_)) { wipe(other.text_); }
  SecretString& operator=(SecretString&& other) noexcept {
    if (this != &other) {
      wipe(text_);
      text_ = std::move(other.text_);
      wipe(other.text_);
    }
    return *this;
  }
  SecretString(const SecretString&) = delete;
  SecretString& operator=(const SecretString&) = delete;
  ~SecretString() { wipe(text_); }

  void reserve(std::size_t size) {
    if (size <= text_.capacity()) return;
    std::string bigger;
    bigger.reserve(size);
    bigger.append(text_);
    wipe(text_);
    text_.swap(bigger);
  }

  void append(std::string_view chunk) {
    if (text_.size() + chunk.size() > text_.capacity()) {
      reserve(std::max(text_.size() + chunk.size(), 2 * text_.capacity()));
    }
    text_.append(chunk);
  }

  // Makes the text `size` bytes long; new bytes are zero. Returns its first byte, to write into.
  char* resize(std::size_t size) {
    reserve(size);
    text_.resize(size);
    return text_.data();
  }

  char* data() { return text_.data(); }
  std::string_view view() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

 private:
  std::string text_;
};

// Collects a result that is itself a secret (a decrypted text) without leaving copies of it.
class SecretSink final : public TextSink {
 public:
  void write(std::string_view chunk) override { text.append(chunk); }
  SecretString text;
};

// The UTF-8 form of WTF-8 text (a lone surrogate becomes U+FFFD), held as a secret.
SecretString secretUtf8(std::string_view wtf8);

}  // namespace quillbarn
