/*
 * Replaces surrogate sequences in one pass over the bytes.
 */
#include "clipboard_text.h"

#include "core/json/string_codec.h"

namespace quillbarn {

std::string clipboardUtf8(std::string_view wtf8) {
  std::string out;
  out.reserve(wtf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(wtf8.data());
  const auto* end = p + wtf8.size();
  while (p < end) {
    // The length check comes first, so a sequence cut off at the end is copied bytewise.
    if (end - p >= 3 && json::isSurrogateSequence(p)) {
      out.append("\xEF\xBF\xBD");
      p += 3;
    } else {
      out.push_back(static_cast<char>(*p++));
    }
  }
  return out;
}

}  // namespace quillbarn
