#include "tools/text/reverse/reverse.h"

#include <string>

#include "core/text/code_point.h"

namespace quillbarn {

Expected<> reverseText(std::string_view text, TextSink& out) {
  std::string reversed(text.size(), '\0');
  std::size_t end = reversed.size();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = codePointAt(text, at).length;
    end -= length;
    text.copy(reversed.data() + end, length, at);
    at += length;
  }
  out.write(reversed);
  return {};
}

}  // namespace quillbarn
