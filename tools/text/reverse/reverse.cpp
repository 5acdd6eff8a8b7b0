#include "tools/text/reverse/reverse.h"

#include <string>
#include <vector>

#include "core/text/code_point.h"

namespace quillbarn {

Expected<> reverseText(std::string_view text, TextSink& out) {
  // Written in pieces from the end, so that a long text is never held twice: the pieces start
  // where characters do, found walking forward as the reversal itself does.
  constexpr std::size_t kPiece = 64 * 1024;
  std::vector<std::size_t> starts{0};
  for (std::size_t at = 0; at < text.size();) {
    at += codePointAt(text, at).length;
    if (at - starts.back() >= kPiece && at < text.size()) starts.push_back(at);
  }
  std::string reversed;
  std::size_t pieceEnd = text.size();
  for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
    const std::string_view piece = text.substr(*start, pieceEnd - *start);
    reversed.assign(piece.size(), '\0');
    std::size_t end = reversed.size();
    for (std::size_t at = 0; at < piece.size();) {
      const std::size_t length = codePointAt(piece, at).length;
      end -= length;
      piece.copy(reversed.data() + end, length, at);
      at += length;
    }
    out.write(reversed);
    pieceEnd = *start;
  }
  return {};
}

}  // namespace quillbarn
