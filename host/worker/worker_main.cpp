// quillbarn-worker: runs the host's commands in a process of their own, bounded in memory and
// processor time and sandboxed, so that no input can end or exhaust the window. It serves one
// command at a time on descriptor 3, a SOCK_SEQPACKET socket to the host, writes how far the
// command has got to the shared page of descriptor 4, and ends when the host goes.

#include <malloc.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "core/bytes_command.h"
#include "core/progress.h"
#include "file_operations.h"
#include "progress_page.h"
#include "sandbox.h"
#include "text_file.h"
#include "worker_channel.h"

namespace {

using namespace quillbarn;

constexpr int kHostSocket = 3;
constexpr int kProgressPage = 4;
// Far beyond the largest legitimate work (compressing a picture of some hundred megabytes).
constexpr unsigned kCommandSeconds = 15 * 60;
// After this long without a command, what the last one freed goes back to the system.
constexpr int kIdleBeforeReturningMemoryMs = 5000;

// A long command must not outlive the host: the socket's end is watched on a thread of its own.
void endWithTheHost() {
  std::thread([] {
    pollfd watched{kHostSocket, POLLRDHUP, 0};
    while (poll(&watched, 1, -1) < 0) {
    }
    _exit(EXIT_SUCCESS);
  }).detach();
}

bool reply(bool ok, std::string_view text, std::string_view bytes) {
  MessageHeader header;
  header.word = ok ? 1 : 0;
  header.sizes = {text.size(), bytes.size(), 0};
  const std::array<std::string_view, 2> parts{text, bytes};
  return sendMessage(kHostSocket, header, parts);
}

ProgressPage* progress = nullptr;

void showProgress(std::uint64_t done, std::uint64_t total) { progress->store(done, total); }

// How far a command has got goes where the host reads it; without the page nothing is reported.
void reportProgressToTheHost() {
  void* page =
      mmap(nullptr, sizeof(ProgressPage), PROT_READ | PROT_WRITE, MAP_SHARED, kProgressPage, 0);
  close(kProgressPage);
  if (page == MAP_FAILED) return;
  progress = static_cast<ProgressPage*>(page);
  listenToProgress(showProgress);
}

// The files of a file request, each by the argument it stands for, and the file a text result
// goes to (-1 when none was handed over); nothing when the names and the files do not match.
std::optional<std::pair<OpenFileArguments, int>> filesOf(const Message& request) {
  OpenFileArguments files;
  std::string_view names = request.field(2);
  for (std::size_t at = 0; at < request.files.size() && !names.empty(); ++at) {
    const std::size_t end = std::min(names.find('\n'), names.size());
    files.emplace_back(std::string(names.substr(0, end)), request.files[at].get());
    names.remove_prefix(std::min(end + 1, names.size()));
  }
  const std::size_t left = request.files.size() - files.size();
  if (!names.empty() || files.empty() || left > 1) return std::nullopt;
  return std::pair{std::move(files), left ? request.files.back().get() : -1};
}

// A command's own reply, or the beginning of its text result, which went to the result file.
bool serveFiles(const Message& request) {
  const auto files = filesOf(request);
  if (!files) return reply(false, kNotForFiles, {});
  const Expected<FileOperationResult> result =
      runCommandOnOpenFiles(request.field(0), request.field(1), files->first, files->second);
  if (!result) return reply(false, result.error().message, {});
  return reply(true, result->reply, result->preview);
}

// The text of the file handed over, or of the input.
bool serveTextFile(const Message& request) try {
  const Expected<std::string> text = request.files.empty()
                                         ? decodeTextFile(request.field(2))
                                         : readTextFile(request.files.front().get());
  if (!text) return reply(false, text.error().message, {});
  return reply(true, {}, *text);
} catch (const std::bad_alloc&) {
  return reply(false, kOutOfMemory, {});
}

bool serve(const Message& request) {
  if (progress) progress->clear();
  const std::string_view name = request.field(0);
  const std::string_view args = request.field(1);
  limitProcessorTimeFromNow(kCommandSeconds);
  if (request.header.word == kFileRequest) return serveFiles(request);
  if (request.header.word == kTextFileRequest) return serveTextFile(request);
  if (request.header.word == kBytesRequest) {
    const BytesReply result = invokeBytesCommand(name, args, request.field(2));
    return reply(result.ok, result.text, result.bytes);
  }
  const CommandReply result = invokeCommand(name, args);
  return reply(result.ok, result.text, {});
}

}  // namespace

int main() {
  // One command at a time: its large blocks come from the heap, which keeps what a command freed
  // until the worker has been idle a while, so a command like the last finds its pages there.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  limitMemory();
  endWithTheHost();
  reportProgressToTheHost();
  if (!enterSandbox()) {
    std::fputs("quillbarn-worker: cannot enter the sandbox\n", stderr);
    return EXIT_FAILURE;
  }
  while (true) {
    pollfd next{kHostSocket, POLLIN, 0};
    if (poll(&next, 1, kIdleBeforeReturningMemoryMs) == 0) malloc_trim(0);
    std::optional<Message> request = receiveMessage(kHostSocket);
    if (!request || !serve(*request)) return EXIT_SUCCESS;
  }
}
