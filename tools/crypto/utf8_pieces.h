#pragma once

// Text that comes in pieces: the window hands over one, quillbarn-cli a file's chunks.

#include <functional>
#include <string>
#include <string_view>

#include "core/text/utf8.h"
#include "core/text/utf8_joiner.h"

namespace quillbarn {

// Hands a text over in pieces, cut anywhere, by calling its argument with each in turn.
using TextPieces = std::function<void(const std::function<void(std::string_view)>&)>;

// Turns WTF-8 text that comes in pieces into UTF-8 runs (a lone surrogate becomes U+FFFD). A
// sequence cut by the end of a piece waits for the rest of it.
class Utf8Runs {
 public:
  template <typename Emit>
  void add(std::string_view piece, Emit&& emit) {
    length_ += piece.size();
    joiner_.add(piece, [&emit](std::string_view run) { emitAsUtf8(run, emit); });
  }

  // A sequence cut by the end of the text is passed on as it is.
  template <typename Emit>
  void finish(Emit&& emit) {
    joiner_.finish(emit);
  }

  // How many bytes of text have come in.
  std::size_t length() const { return length_; }

 private:
  Wtf8Joiner joiner_;
  std::size_t length_ = 0;
};

}  // namespace quillbarn
