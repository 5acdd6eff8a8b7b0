#pragma once

// Text that comes in pieces: the window hands over one, quillbarn-cli a file's chunks.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "core/text/utf8.h"

namespace quillbarn {

// Hands a text over in pieces, cut anywhere, by calling its argument with each in turn.
using TextPieces = std::function<void(const std::function<void(std::string_view)>&)>;

// Turns WTF-8 text that comes in pieces into UTF-8 runs (a lone surrogate becomes U+FFFD), at
// most a cache-sized run at a time, so each run is used while the search for lone surrogates
// has just brought it in. A sequence cut by the end of a piece waits for the rest of it.
class Utf8Runs {
 public:
  template <typename Emit>
  void add(std::string_view piece, Emit&& emit) {
    length_ += piece.size();
    if (!cut_.empty()) {
      const std::size_t take = std::min(3 - cut_.size(), piece.size());
      cut_.append(piece.substr(0, take));
      piece.remove_prefix(take);
      if (cut_.size() < 3) return;
      emitAsUtf8(cut_, emit);
      cut_.clear();
    }
    while (!piece.empty()) {
      std::string_view run = piece.substr(0, kRun);
      run.remove_suffix(cutSequenceLength(run));
      if (run.empty()) break;  // only the start of a cut sequence is left
      emitAsUtf8(run, emit);
      piece.remove_prefix(run.size());
    }
    cut_.assign(piece);
  }

  // A sequence cut by the end of the text is passed on as it is.
  template <typename Emit>
  void finish(Emit&& emit) {
    if (!cut_.empty()) emit(std::string_view(cut_));
    cut_.clear();
  }

  // How many bytes of text have come in.
  std::size_t length() const { return length_; }

 private:
  static constexpr std::size_t kRun = 48 * 1024;
  std::string cut_;
  std::size_t length_ = 0;
};

}  // namespace quillbarn
