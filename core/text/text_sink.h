#pragma once

#include <string>
#include <string_view>

namespace quillbarn {

// Where a text operation writes its result. Operations write in chunks so that a large result can
// go straight to a file or a terminal without being held whole in memory.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void write(std::string_view chunk) = 0;
};

// Collects everything written into one string.
class StringSink final : public TextSink {
 public:
  void write(std::string_view chunk) override { text.append(chunk); }
  std::string text;
};

}  // namespace quillbarn
