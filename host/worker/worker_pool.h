#pragma once

// The host's side of its worker processes: each command runs in a quillbarn-worker of its own
// while it runs, so a command that crashes, exhausts its bounds or is cancelled ends only that
// process, which is replaced. Idle workers are kept for the next commands.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "worker_channel.h"

namespace quillbarn {

// What a command shows when its worker died under it (killed, out of memory, a library's fault).
inline constexpr std::string_view kWorkerFailed = "处理失败：输入过大或内容异常，已恢复";
inline constexpr std::string_view kCommandCancelled = "命令已取消";

struct WorkerRequest {
  RequestKind kind = kJsonRequest;
  std::string_view name;
  std::string_view argsJson;
  std::span<const std::string_view> input;  // a bytes command's input, in parts
  std::string_view call;                    // the page's name for the call, for cancelling it
  std::span<const int> files = {};          // open files handed over (see RequestKind)
};

struct WorkerReply {
  bool ok = false;
  Message message;  // fields: the reply's text (followed by a NUL byte when there are no bytes),
                    // its bytes

  std::string_view text() const { return message.field(0); }
  std::string_view bytes() const { return message.field(1); }
};

// Runs the request in a worker and waits for its reply; never on the main thread. Never fails
// otherwise than with a reply carrying the message.
WorkerReply runInWorker(const WorkerRequest& request);

// A reply that fails with `message`.
WorkerReply failedWorkerReply(std::string_view message);

// Ends the call `call` at once, or, when it has not reached a worker yet, before it starts.
void cancelWorkerCall(std::string_view call);

// How far the running call `call` has got, in thousandths; nothing when it has not said or is not
// running.
std::optional<std::uint32_t> workerCallProgress(std::string_view call);

// Starts a worker ahead of the first command, off the calling thread.
void prepareWorkers();

}  // namespace quillbarn
