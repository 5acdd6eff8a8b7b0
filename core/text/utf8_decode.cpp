#include "core/text/utf8_decode.h"

#include "core/text/utf8.h"

namespace quillbarn {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

void decodeUtf8Lossy(std::string_view bytes, TextSink& out) {
  Utf8LossyDecoder decoder(out);
  decoder.write(bytes);
  decoder.finish();
}

void Utf8LossyDecoder::decodeRun(std::string_view run) {
  if (!started_) {
    // Runs end between characters, so a byte-order mark stands whole at the start of the first.
    started_ = true;
    if (run.starts_with(kByteOrderMark)) run.remove_prefix(kByteOrderMark.size());
  }
  if (isValidUtf8(run)) {
    out_.write(run);
    return;
  }
  const auto* begin = reinterpret_cast<const unsigned char*>(run.data());
  const auto* end = begin + run.size();
  const auto* written = begin;  // start of the well-formed text not yet written
  const auto flush = [&](const unsigned char* upTo) {
    if (upTo > written)
      out_.write(run.substr(static_cast<std::size_t>(written - begin), upTo - written));
  };
  walkUtf8(begin, end, [&](const unsigned char* at, std::size_t length) {
    flush(at);
    out_.write(kReplacement);
    written = at + length;
    return length;
  });
  flush(end);
}

}  // namespace quillbarn
