#include "cli/terminal_sink.h"

#include <cstring>

namespace quillbarn {

void TerminalSink::emit(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream_);
}

void TerminalSink::write(std::string_view chunk) {
  if (!pending_.empty()) {
    // Complete the cut sequence from the new chunk, then go on after it.
    const std::size_t take = std::min<std::size_t>(3 - pending_.size(), chunk.size());
    pending_.append(chunk.substr(0, take));
    chunk.remove_prefix(take);
    if (pending_.size() < 3) return;
    std::string joined;
    joined.swap(pending_);
    write(joined);
  }
  std::size_t done = 0;
  while (const void* found = std::memchr(chunk.data() + done, 0xED, chunk.size() - done)) {
    const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
    if (chunk.size() - at < 3) {
      emit(chunk.substr(done, at - done));
      pending_.assign(chunk.substr(at));
      return;
    }
    if (static_cast<unsigned char>(chunk[at + 1]) >= 0xA0) {
      emit(chunk.substr(done, at - done));
      emit("\xEF\xBF\xBD");
      done = at + 3;
    } else {
      emit(chunk.substr(done, at + 1 - done));
      done = at + 1;
    }
  }
  emit(chunk.substr(done));
}

void TerminalSink::finish() {
  emit(pending_);
  pending_.clear();
  std::fflush(stream_);
}

}  // namespace quillbarn
