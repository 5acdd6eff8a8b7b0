#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// Writes text to a stream as UTF-8: a lone surrogate (WTF-8 bytes ED A0..BF xx) becomes U+FFFD.
// The first write error is kept, and nothing more is written after it.
class TerminalSink final : public TextSink {
 public:
  explicit TerminalSink(std::FILE* stream) : stream_(stream) {}
  void write(std::string_view chunk) override;
  // Writes `bytes` exactly as they are (binary output), after what earlier text left unfinished.
  void writeBytes(std::string_view bytes);
  // Writes what an earlier chunk left unfinished and flushes the stream; fails with the reason
  // when not everything reached it.
  Expected<> finish();

 private:
  void emit(std::string_view bytes);

  std::FILE* stream_;
  std::string pending_;  // the start of a sequence cut by the end of a chunk
  int error_ = 0;        // errno of the first failed write
};

}  // namespace quillbarn
