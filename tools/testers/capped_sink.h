#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/text_sink.h"

namespace quillbarn {

// Thrown by CappedSink when a result would pass its cap.
class ResultTooLarge {};

// Collects a result that can grow far beyond its input (a node printed again for every level
// above it), refusing to pass `cap` bytes.
class CappedSink final : public TextSink {
 public:
  static constexpr std::size_t kDefaultCap = std::size_t{1} << 30;
  explicit CappedSink(std::size_t cap = kDefaultCap) : cap_(cap) {}
  void write(std::string_view chunk) override {
    if (text.size() + chunk.size() > cap_) throw ResultTooLarge();
    text.append(chunk);
  }
  std::string text;

 private:
  std::size_t cap_;
};

}  // namespace quillbarn
