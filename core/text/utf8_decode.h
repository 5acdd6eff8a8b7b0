#pragma once

#include <string_view>

#include "core/text/text_sink.h"
#include "core/text/utf8_joiner.h"

namespace quillbarn {

// Decodes bytes by the WHATWG Encoding Standard's "UTF-8 decode", which never fails: a leading
// byte-order mark is dropped and each maximal ill-formed subsequence becomes U+FFFD. Writes the
// text to `out` as UTF-8, in runs.
void decodeUtf8Lossy(std::string_view bytes, TextSink& out);

// The same decoding for bytes that come in pieces: write() each in turn, then finish().
class Utf8LossyDecoder {
 public:
  explicit Utf8LossyDecoder(TextSink& out) : out_(out) {}
  void write(std::string_view bytes) {
    joiner_.add(bytes, [this](std::string_view run) { decodeRun(run); });
  }
  void finish() {
    joiner_.finish([this](std::string_view run) { decodeRun(run); });
  }

 private:
  void decodeRun(std::string_view run);

  TextSink& out_;
  Utf8Joiner joiner_;
  bool started_ = false;
};

}  // namespace quillbarn
