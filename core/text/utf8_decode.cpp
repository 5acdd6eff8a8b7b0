#include "core/text/utf8_decode.h"

#include <cstdint>
#include <cstring>

#include "core/text/utf8.h"

namespace quillbarn {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

void decodeUtf8Lossy(std::string_view bytes, TextSink& out) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = begin + bytes.size();
  const auto* p = begin;
  const auto* run = begin;  // start of the well-formed text not yet written
  const auto flush = [&](const unsigned char* upTo) {
    if (upTo > run) out.write(bytes.substr(static_cast<std::size_t>(run - begin), upTo - run));
  };
  while (p < end) {
    p = skipAscii(p, end);
    if (p == end) break;
    if (*p < 0x80) {
      ++p;
      continue;
    }
    bool complete = false;
    const std::size_t length = utf8SequenceAt(p, end, complete);
    if (!complete) {
      flush(p);
      out.write(kReplacement);
      run = p + length;
    }
    p += length;
  }
  flush(end);
}

}  // namespace quillbarn
