#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/whitespace.h"

namespace quillbarn {

// What a language's scanner finds at a place in the text: one character of code (length 1,
// neither flag), a piece kept whole (a string, a quoted name), or a comment.
struct CodePiece {
  std::size_t length = 1;
  bool comment = false;
  bool whole = false;
};

// The minified text of `text`: every run of white space and comments becomes at most one space,
// and none where `keepsSpace(compactSoFar, text, at, piece)` says the language needs none before
// the piece at `at`. A comment stands for white space, so the words around it stay apart; the
// inside of a whole piece is never touched. `scan(text, at)` tells what stands at `at`.
template <typename Scan, typename KeepsSpace>
std::string collapseSpaces(std::string_view text, Scan scan, KeepsSpace keepsSpace) {
  std::string compact;
  compact.reserve(text.size());
  bool pendingSpace = false;
  std::size_t at = 0;
  while (at < text.size()) {
    if (const std::size_t length = whitespaceLengthAt(text, at)) {
      pendingSpace = true;
      at += length;
      continue;
    }
    const CodePiece piece = scan(text, at);
    if (piece.comment) {
      pendingSpace = true;
    } else {
      if (pendingSpace && !compact.empty() && keepsSpace(compact, text, at, piece)) {
        compact.push_back(' ');
      }
      pendingSpace = false;
      compact.append(text.substr(at, piece.length));
    }
    at += piece.length;
  }
  return compact;
}

}  // namespace quillbarn
