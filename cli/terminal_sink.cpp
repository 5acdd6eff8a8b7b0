/*
 * Text is written through write, which holds back a sequence cut by the chunk's end until the next
 * chunk completes it. writeBytes and finish send such a remainder out unconverted before anything
 * else. finish must come last, or a held remainder never reaches the stream.
 */
#include "cli/terminal_sink.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/text/utf8.h"

namespace quillbarn {

void TerminalSink::emit(std::string_view bytes) {
  if (error_ != 0 || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) error_ = errno;
}

void TerminalSink::write(std::string_view chunk) {
  if (!pending_.empty()) {
    // Complete the cut sequence from the new chunk, then go on after it.
    const std::size_t take = std::min<std::size_t>(3 - pending_.size(), chunk.size());
    pending_.append(chunk.substr(0, take));
    chunk.remove_prefix(take);
    if (pending_.size() < 3) return;
    std::string joined;
    // Emptying pending_ first lets the inner write skip this branch; with three bytes still in it,
    // the call would recurse forever.
    joined.swap(pending_);
    write(joined);
  }
  const std::size_t cut = cutSequenceLength(chunk);
  emitAsUtf8(chunk.substr(0, chunk.size() - cut), [this](std::string_view run) { emit(run); });
  pending_.assign(chunk.substr(chunk.size() - cut));
}

void TerminalSink::writeBytes(std::string_view bytes) {
  emit(pending_);
  pending_.clear();
  emit(bytes);
}

Expected<> TerminalSink::finish() {
  emit(pending_);
  pending_.clear();
  if (error_ == 0 && std::fflush(stream_) != 0) error_ = errno;
  if (error_ == 0) return {};
  return failure(std::string("无法写入输出: ") + std::strerror(error_));
}

}  // namespace quillbarn
