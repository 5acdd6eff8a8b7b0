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
  const auto* run = begin;  // start of the well-formed text not yet written
  const auto flush = [&](const unsigned char* upTo) {
    if (upTo > run) out.write(bytes.substr(static_cast<std::size_t>(run - begin), upTo - run));
  };
  walkUtf8(begin, end, [&](const unsigned char* at, std::size_t length) {
    flush(at);
    out.write(kReplacement);
    run = at + length;
    return length;
  });
  flush(end);
}

}  // namespace quillbarn
